/*
 * Moves elements by one offset and brings attached wires or track ends along. `ApplyAction` adds
 * the relinking in the layout editor, which `moveObjectsRaw` leaves out for the steps of a drag.
 */
#include "editor/actions/MovementAction.h"

#include "editor/connections/TrackConnectionHandler.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

void moveOnSheet(const ElementList& elements, MetricCoord offset) {
    for (const ElementPtr& element : elements)
        element->schematicMoveWithOffset(offset);
    // A second pass, because a wire may join two moved elements: refreshed after the first had
    // moved, it would still take the old place of the other.
    for (const ElementPtr& element : elements) {
        for (const auto& wire : element->getConnectedWires())
            wire->refreshConnectedCoords();
    }
}

} // namespace

void MovementAction::moveObjectsRaw(const ElementList& elements, MetricCoord offset) {
    const PCBElementsHolder::Batch batch;
    if (inSchematicEditor()) {
        moveOnSheet(elements, offset);
        return;
    }
    for (const ElementPtr& element : elements)
        element->moveWithOffset(offset);
    TrackConnectionHandler::followConnectables(elements);
}

void MovementAction::ApplyAction(const ElementList& elements, const Arguments& arguments) {
    if (!arguments.coord)
        return;
    moveObjectsRaw(elements, *arguments.coord);
    if (!inSchematicEditor())
        TrackConnectionHandler::relinkAfterMove(elements);
}

} // namespace lumetra
