/*
 * Drives the ruler kept in the shared store, so the measurement itself lives outside this class.
 * Clicks step its state from no cross to one to two, and moves let whatever is not yet placed
 * follow the pointer. Entering, leaving and cancelling all start from a fresh ruler.
 */
#include "editor/tools/RulerBehaviour.h"

#include "base/PcbLog.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

using enum Ruler::State;

Ruler& ruler() {
    return PCBElementsHolder::Instance().ruler;
}

void reset(bool isActive) {
    // The flag has to be set after this assignment, which replaces the whole ruler.
    ruler() = {};
    ruler().isActive = isActive;
    PCBElementsHolder::Instance().notifyRender();
}

} // namespace

void RulerBehaviour::Activate(MetricCoord coord) {
    BehaviourBase::Activate(coord);
    reset(true);
}

void RulerBehaviour::Deactivate() {
    reset(false);
    BehaviourBase::Deactivate();
}

void RulerBehaviour::MouseButtonDown(MetricCoord coord) {
    PcbLog::d("Ruler", "click :" + coord.toString());
    if (ruler().crossState == TWO_CROSSES_PLACED) {
        reset(true);
        return;
    }
    if (ruler().crossState == NO_CROSS_PLACED)
        ruler().startCross.centerCoord = coord;
    ruler().endCross.centerCoord = coord;
    // The state changes last, because the choice of which crosses to set above depends on the old
    // one.
    ruler().crossState = ruler().crossState == NO_CROSS_PLACED ? ONE_CROSS_PLACED : TWO_CROSSES_PLACED;
}

void RulerBehaviour::MouseMove(MetricCoord coord) {
    showCrossHair(coord);
    if (ruler().crossState == NO_CROSS_PLACED)
        ruler().startCross.centerCoord = coord;
    if (ruler().crossState != TWO_CROSSES_PLACED)
        ruler().endCross.centerCoord = coord;
}

void RulerBehaviour::Cancel() {
    reset(true);
}

} // namespace lumetra
