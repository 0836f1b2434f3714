/*
 * Sorts a press by time and distance into a tap, a pan, a drag or a band. MouseButtonDown records
 * the press, MouseMove settles its kind anew at each step, and MouseButtonUp selects unless the
 * last step was a pan. All of that state sits in m_press, which Cancel clears.
 */
#include "editor/tools/SelectionTouchBehaviour.h"

#include "editor/InputDispatcher.h"
#include "editor/actions/MovementAction.h"
#include "editor/camera/CameraController.h"
#include "editor/selection/Selector.h"
#include "editor/tools/SelectionBehaviour.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

void SelectionTouchBehaviour::Activate(MetricCoord coord) {
    BehaviourBase::Activate(coord);
    Selector::Instance().DeselectAll();
}

void SelectionTouchBehaviour::Deactivate() {
    Selector::Instance().DeselectAll();
}

void SelectionTouchBehaviour::MouseButtonDown(MetricCoord coord) {
    const ElementList hits = PCBElementsHolder::Instance().getElementsAt(coord);
    m_press = Press{.start = coord, .clickedUuid = hits.empty() ? QString() : hits.front()->uuid, .time = m_clock()};
}

void SelectionTouchBehaviour::MouseMove(MetricCoord coord) {
    auto& camera = CameraController::Instance();
    // One screen pixel in world units, so the tolerance looks the same at every zoom. At 0.05
    // units per pixel, a pointer 0.04 from the start counts as not moved.
    const float threshold = MousemovementOffsetInPixel * camera.calculateOnePixelInScreenToWorldByZoomFactor();
    if (!m_press || coord.calculateDistance(m_press->start) < threshold)
        return;

    auto& store = PCBElementsHolder::Instance();
    m_press->hasMoved = true;
    // Each pan step restarts the clock, so steps 100 ms apart go on panning, while a pause of 150
    // ms or more turns the same press into a drag or a band.
    m_press->isPanning = m_clock() - m_press->time < DelayForDragMillis;
    if (m_press->isPanning) {
        camera.MoveCameraCenterWithOffset(m_press->start.minus(coord));
        m_press->time = m_clock();
    } else if (const ElementPtr clicked = store.FindElementByUuid(m_press->clickedUuid)) {
        drag(clicked, coord);
    } else {
        store.refreshSelectionRectangle(ContainerRectangle(m_press->start, coord));
    }
}

void SelectionTouchBehaviour::drag(const ElementPtr& clicked, MetricCoord coord) {
    const MetricCoord distance = coord.minus(m_press->start);
    const MetricCoord offset = input().IsFreeHandModeActive() ? distance : distance.toRaster();
    // An unselected element moves alone and leaves the selected ones where they are.
    const ElementList moved = clicked->isSelected() ? Selector::Instance().SelectedList() : ElementList{clicked};
    MovementAction().ApplyForElementList(moved, offset.minus(std::exchange(m_press->offset, offset)));
}

void SelectionTouchBehaviour::MouseButtonUp(MetricCoord coord) {
    if (m_press && !m_press->isPanning)
        select(coord);
    Cancel();
}

void SelectionTouchBehaviour::select(MetricCoord end) const {
    Selector& selector = Selector::Instance();
    const ElementPtr clicked = PCBElementsHolder::Instance().FindElementByUuid(m_press->clickedUuid);
    const bool isBand = !clicked && m_press->hasMoved;
    const bool isTapOnElement = clicked && !m_press->hasMoved;
    // Ctrl keeps the selection only for a band or a tap on an element. After a drag, or a tap on
    // the bare board, it is cleared even with Ctrl, so a dragged element ends up as the only
    // selected one.
    if (!input().IsCtrlPressed() || !(isBand || isTapOnElement))
        selector.DeselectAll();

    if (isBand) {
        const ContainerRectangle band(m_press->start, end);
        ElementList items = SelectionBehaviour::GetAllItemsInContainer(band);
        // Stricter than the overlap test before it: the box must lie inside the band. Reading the
        // box needs no check, because elements without one are already gone.
        std::erase_if(items, [&](const ElementPtr& item) { return !item->containerRectangle()->isInside(band); });
        selector.AddAllToSelection(items);
    } else if (clicked && clicked->isSelected()) {
        // Reached only with Ctrl, since otherwise everything was deselected above; this is what
        // makes a Ctrl tap toggle.
        selector.RemovefromSelection(clicked);
    } else if (clicked) {
        selector.AddToSelection(clicked);
    }
}

void SelectionTouchBehaviour::Cancel() {
    m_press.reset();
    PCBElementsHolder::Instance().refreshSelectionRectangle({});
}

} // namespace lumetra
