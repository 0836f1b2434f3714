/*
 * Carries out the reactions that tools share. Button state and the active element go to the
 * dispatcher, the crosshair to the element store. The dispatcher has to be set before a tool is
 * activated, since activation already uses it.
 */
#include "editor/tools/BehaviourBase.h"

#include "editor/InputDispatcher.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

void BehaviourBase::Activate(MetricCoord) {
    showAppLyBtn(false);
}

void BehaviourBase::Deactivate() {
    showAppLyBtn(false);
    hideCrossHair();
    NotifyListenersAboutSelection(nullptr);
}

void BehaviourBase::MouseMove(MetricCoord coord) {
    showCrossHair(coord);
}

void BehaviourBase::TouchMove(MetricCoord coord) {
    showCrossHair(coord);
}

void BehaviourBase::showAppLyBtn(bool visible) const {
    input().setApplyButtonVisible(visible);
}

void BehaviourBase::NotifyListenersAboutSelection(const ElementPtr& activeElement) const {
    input().reportElement(activeElement);
}

void BehaviourBase::showCrossHair(MetricCoord coord, bool valid) {
    PCBElementsHolder::Instance().refreshChrossHair(coord, true, valid);
}

void BehaviourBase::hideCrossHair() {
    auto& store = PCBElementsHolder::Instance();
    // Asks for a redraw only if the crosshair was visible, so hiding it twice causes no second
    // one.
    if (std::exchange(store.crossHair.visible, false))
        store.notifyRender();
}

} // namespace lumetra
