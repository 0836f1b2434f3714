/*
 * Offers two ways to edit in place. `change` opens its own recording and runs a callback on each
 * element, then updates the tracks around those that moved; `ApplyAction` shifts one point of the
 * first element and relies on the recording of the base class.
 */
#include "editor/actions/ModifyAction.h"

#include "base/PcbLog.h"
#include "editor/actions/ActionManager.h"
#include "editor/actions/Recording.h"
#include "editor/connections/TrackConnectionHandler.h"
#include "model/elements/TrackBasedObject.h"

namespace lumetra {

void ModifyAction::change(const ElementList& elements, const std::function<void(PCBElement&)>& change) {
    if (!ActionManager::mayEdit())
        return;
    const Recording recording(ActionManager::Instance().lastStartedEditor);
    // Takes only elements whose snapping position differs after `change`, so edits that leave the
    // position alone hand nothing to the track handler.
    ElementList moved;
    // A copy, since `change` may alter the list that it was given.
    for (const ElementPtr& element : ElementList(elements)) {
        if (element->kind() == ElementKind::Board)
            continue;
        const ElementEdit edit(*element);
        const auto place = element->getRelevantCoordForSnapping();
        change(*element);
        if (element->getRelevantCoordForSnapping() != place)
            moved.push_back(element);
    }
    // Waits until all elements are changed, so links are renewed against final positions.
    TrackConnectionHandler::followConnectables(moved);
    TrackConnectionHandler::relinkAfterMove(moved);
}

void ModifyAction::modifyObjectsRaw(const std::shared_ptr<TrackBasedObject>& element, MetricCoord offset,
                                    int breakpointNumber) {
    element->modifyBreakPointWithOffset(breakpointNumber, offset);
}

void ModifyAction::ApplyAction(const ElementList& elements, const Arguments& arguments) {
    const auto element = elementCast<TrackBasedObject>(elements.front());
    if (!element)
        PcbLog::d("ModifyAction", "First item on ElementList is not TRACKBASEDOBJECT, cannot modify, return!!!!");
    else if (arguments.coord)
        modifyObjectsRaw(element, *arguments.coord, arguments.intParam);
}

} // namespace lumetra
