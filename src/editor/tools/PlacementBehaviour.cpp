/*
 * Manages the preview element and the copies made from it. While visible, the preview is in the
 * store's temporary list; placed copies go through a create action. The layer is set on activation
 * and again on every show and copy, so a change of the active layer takes effect while the tool is
 * in use.
 */
#include "editor/tools/PlacementBehaviour.h"

#include "editor/actions/CreateAction.h"
#include "model/store/PCBElementsHolder.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {

PlacementBehaviour::PlacementBehaviour(ElementPtr preview, const char* buttonName)
    : m_preview(std::move(preview)), m_buttonName(buttonName) {}

void PlacementBehaviour::Activate(MetricCoord coord) {
    BehaviourBase::Activate(coord);
    takeActiveLayer();
    // Comes after the layer is set, so listeners receive a preview that is up to date.
    NotifyListenersAboutSelection(m_preview);
}

void PlacementBehaviour::Deactivate() {
    hidePreview();
    BehaviourBase::Deactivate();
}

void PlacementBehaviour::TouchDown(MetricCoord coord) {
    showCrossHair(coord);
    MouseButtonDown(coord);
}

void PlacementBehaviour::takeActiveLayer() const {
    m_preview->setLayer(PcbEditorSettings::Instance().ActiveLayer());
}

void PlacementBehaviour::showPreview() const {
    takeActiveLayer();
    auto& store = PCBElementsHolder::Instance();
    // Tools call this on every move, so the preview is added only if it is not listed yet.
    if (std::ranges::count(store.temporaryElementList, m_preview) == 0)
        store.addToTemporaryList(m_preview);
}

void PlacementBehaviour::hidePreview() const {
    PCBElementsHolder::Instance().removeFromTemporaryList(m_preview);
}

ElementPtr PlacementBehaviour::copyOfPreview() const {
    takeActiveLayer();
    return m_preview->CreateCopy(true);
}

void PlacementBehaviour::commit(const ElementPtr& element) {
    CreateAction().ApplyForElement(element);
}

} // namespace lumetra
