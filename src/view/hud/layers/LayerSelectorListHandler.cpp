/*
 * Keeps a list of layer snapshots in step with `LayerManager`. A click does not touch the list: it
 * changes the manager, whose signals lead to `notifyRender`, where the list is rebuilt and
 * compared.
 */
#include "view/hud/layers/LayerSelectorListHandler.h"

#include "base/PcbLog.h"
#include "model/layers/LayerManager.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "LayerSelectorListHandler";

} // namespace

LayerSelectorListHandler::LayerSelectorListHandler(QObject* parent) : QObject(parent) {
    const auto* layers = &LayerManager::Instance();
    connect(layers, &LayerManager::selectedLayerChanged, this, &LayerSelectorListHandler::notifyRender);
    connect(layers, &LayerManager::flagsChanged, this, &LayerSelectorListHandler::notifyRender);
    // Fills the list at the start, before any signal has come.
    notifyRender();
}

LayerListItem LayerSelectorListHandler::activeLayer() {
    return LayerListItem::of(LayerManager::Instance().SelectedLayer());
}

void LayerSelectorListHandler::OnItemClick(int layerNumber) {
    // An unknown number or a layer that cannot be selected leaves the selection as it is.
    if (const auto layer = PCBLayer::GetByNumber(layerNumber); layer && layer->isSelectable()) {
        PcbLog::d(LOGTAG, "clicked: {0}", layer->ToString());
        LayerManager::Instance().setSelectedLayer(*layer);
    }
}

void LayerSelectorListHandler::OnVisibilityButtonClicked(int layerNumber) {
    if (const auto layer = PCBLayer::GetByNumber(layerNumber))
        LayerManager::Instance().setVisible(*layer, !layer->visible());
}

void LayerSelectorListHandler::notifyRender() {
    PcbLog::d(LOGTAG, "notify render");
    const LayerList sorted = LayerManager::getSortedLayers();
    PcbLog::d(LOGTAG, "layers number: {0}", sorted.size());
    const QVariantList layers = LayerListItem::listOf(sorted);
    // Stores the new list and compares the old one with it, so a signal that alters no item causes
    // no redraw.
    if (std::exchange(m_layerList, layers) != layers)
        Q_EMIT changed();
}

} // namespace lumetra
