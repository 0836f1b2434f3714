/*
 * Turns a press, its moves and the release into a tap, a box selection or a drag of the selection.
 * The press records the point and the element under it, and opens a live edit if that element can
 * be dragged; moves then rebuild the drag from its start or redraw the box. The release tests the
 * distance first, then whether a drag is open, and ends in Cancel(), which clears the state of the
 * press. A single-shot timer works on the same offset as the moves and has the wires searched for
 * once it stays unchanged.
 */
#include "schematic/tools/SchematicSelectionBehaviour.h"

#include "editor/InputDispatcher.h"
#include "editor/actions/ActionManager.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "schematic/SchematicSelector.h"
#include "schematic/actions/SchematicActions.h"

#include <algorithm>

namespace lumetra {
namespace {

constexpr float TAP_DISTANCE = 0.01f;

ElementPtr topmostElementAt(MetricCoord coord) {
    // The last drawn lies on top.
    const ElementList& list = PCBElementsHolder::Instance().elementList();
    const auto top = std::find_if(list.rbegin(), list.rend(),
                                  [&](const ElementPtr& e) { return e->schematicElementContains(coord); });
    return top == list.rend() ? nullptr : *top;
}

} // namespace

SchematicSelectionBehaviour::SchematicSelectionBehaviour() {
    m_rest.setSingleShot(true);
    m_rest.setInterval(REST_MS);
    QObject::connect(&m_rest, &QTimer::timeout, &m_rest, [this] { searchWires(); });
}

void SchematicSelectionBehaviour::Deactivate() {
    SchematicBehaviourBase::Deactivate();
    SchematicSelector::Instance().DeselectAll();
}

void SchematicSelectionBehaviour::MouseButtonDown(MetricCoord coord) {
    const ElementPtr clicked = topmostElementAt(coord);
    m_coordClickedOnStart = coord;
    m_clickedUuid = clicked ? clicked->uuid : QString();
    m_previousOffset = {};
    // Only an element that is already selected starts a drag, so an unselected part needs a tap
    // first. A press on a wire starts none, nor does any press while editing is not allowed.
    if (clicked && clicked->isSelected() && !clicked->as<Track>() && ActionManager::mayEdit())
        m_drag.emplace(EditorType::SCHEMATIC_EDITOR);
}

void SchematicSelectionBehaviour::MouseMove(MetricCoord coord) {
    if (m_drag)
        dragTo(coord);
    else if (m_coordClickedOnStart && m_clickedUuid.isEmpty())
        PCBElementsHolder::Instance().refreshSelectionRectangle(ContainerRectangle(*m_coordClickedOnStart, coord));
}

void SchematicSelectionBehaviour::dragTo(MetricCoord coord) {
    // Both points are snapped before the subtraction, so the offset is a whole number of raster
    // steps.
    const MetricCoord offset = snapped(coord).minus(snapped(*m_coordClickedOnStart));
    // The new offset is stored as it is compared, so a move within the same raster step ends here
    // and does not restart the rest timer.
    if (!m_drag->isActive() || std::exchange(m_previousOffset, offset) == offset)
        return;
    // A live frame lays the wires without a search; where the pointer rests or is released, they are searched for.
    const SchematicWire::LiveRoutes live;
    moveBy(offset);
    m_searchedOffset.reset();
    m_rest.start();
}

void SchematicSelectionBehaviour::searchWires() {
    // The timer and the release both come here; the remembered offset keeps a release after a rest
    // from searching at the same place twice.
    if (!m_drag || !m_drag->isActive() || m_searchedOffset == m_previousOffset)
        return;
    moveBy(m_previousOffset);
    m_searchedOffset = m_previousOffset;
}

void SchematicSelectionBehaviour::moveBy(MetricCoord offset) {
    // Each step starts afresh, so that the wires' routes do not depend on the way that the pointer took.
    m_drag->rewind();
    // At a zero offset the rewind alone has put the selection back.
    if (offset != MetricCoord())
        SchematicMovementAction::moveObjectsRaw(SchematicSelector::Instance().GetSelectedItems(), offset);
}

void SchematicSelectionBehaviour::MouseButtonUp(MetricCoord coord) {
    if (!m_coordClickedOnStart)
        return;
    const ElementPtr clicked = PCBElementsHolder::Instance().FindElementByUuid(m_clickedUuid);
    // The distance is tested before the drag, so a drag brought back to its start counts as a tap,
    // and Cancel() drops it unfinished.
    if (m_coordClickedOnStart->calculateDistance(coord) <= TAP_DISTANCE) {
        if (clicked)
            select({clicked});
        else
            SchematicSelector::Instance().DeselectAll();
    } else if (m_drag) {
        // Where the pointer is released, the wires take the routes that a search finds, and those are recorded.
        searchWires();
        m_drag->finish();
    } else if (m_clickedUuid.isEmpty() || elementCast<Track>(clicked)) {
        select(SchematicSelector::Instance().GetAllItemsInContainerRectangle({*m_coordClickedOnStart, coord}));
    }
    Cancel();
}

// Without Ctrl everything is deselected first, so the inversion selects exactly these elements.
// With Ctrl it toggles them: a box over one selected and one unselected part swaps their states.
void SchematicSelectionBehaviour::select(const ElementList& elements) const {
    auto& selector = SchematicSelector::Instance();
    if (!input().IsCtrlPressed())
        selector.DeselectAll();
    selector.InvertSelectionForElements(elements);
}

void SchematicSelectionBehaviour::Cancel() {
    m_rest.stop();
    m_searchedOffset.reset();
    m_drag.reset();
    m_coordClickedOnStart.reset();
    PCBElementsHolder::Instance().refreshSelectionRectangle({});
}

} // namespace lumetra
