/*
 * Turns, mirrors and snaps elements, with a separate path for each editor where both are served.
 * On the board, `transformOnBoard` applies a transform about a shared centre to the leaves of each
 * element; on the sheet, symbols are handled one at a time and `coord` is not used.
 */
#include "editor/actions/TransformActions.h"

#include "editor/actions/MovementAction.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

/// A group turns and mirrors through its members.
void transformOnBoard(const ElementList& elements, std::optional<MetricCoord> centre,
                      const std::function<void(PCBElement&, MetricCoord)>& transform) {
    if (!centre)
        return;
    for (const ElementPtr& element : elements) {
        for (const ElementPtr& leaf : element->getAllContaining())
            transform(*leaf, *centre);
    }
}

} // namespace

void MirrorHorizontalAction::ApplyAction(const ElementList& elements, const Arguments& arguments) {
    transformOnBoard(elements, arguments.coord, &PCBElement::mirrorHorizontal);
}

void MirrorVerticalAction::ApplyAction(const ElementList& elements, const Arguments& arguments) {
    if (inSchematicEditor())
        std::ranges::for_each(elements, &PCBElement::mirrorElement);
    else
        transformOnBoard(elements, arguments.coord, &PCBElement::mirrorVertical);
}

void RotateAction::ApplyAction(const ElementList& elements, const Arguments& arguments) {
    if (inSchematicEditor()) {
        // Needs no centre, so this also works when `coord` is missing.
        for (const ElementPtr& element : elements)
            element->rotateElementAroundCenterPoint(arguments.param);
        return;
    }
    transformOnBoard(elements, arguments.coord,
                     [&](PCBElement& element, MetricCoord centre) { element.rotate(centre, arguments.param); });
}

void SnapToGridAction::ApplyAction(const ElementList& elements, const Arguments&) {
    // Two selected members of one group yield that group once, so it is not snapped twice.
    const ElementList topLevel = PCBElementsHolder::getTopLevelItemsUnique(elements);
    if (!inSchematicEditor()) {
        std::ranges::for_each(topLevel, &PCBElement::snapToGrid);
        return;
    }
    for (const ElementPtr& element : topLevel) {
        if (const std::optional<MetricCoord> position = element->schPosition) {
            // The offset leads from the present position to the raster point: x 21 going to 20
            // gives -1. Elements without a sheet position are passed over, and those already on
            // the raster are not moved.
            const MetricCoord offset = position->toRaster(SchematicElement::SHEET_RASTER_SIZE).minus(*position);
            if (offset != MetricCoord())
                MovementAction::moveObjectsRaw({element}, offset);
        }
    }
}

} // namespace lumetra
