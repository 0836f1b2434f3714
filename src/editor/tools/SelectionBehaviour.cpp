/*
 * Turns a press, its moves and its release into a selection, a move of the selection or a change
 * of one track point. The press decides which: hitting an element fills m_clickedUuid and, if it
 * ends up selected, m_drag, while a press on the bare board leaves only m_start and so begins a
 * band. Moves change the elements directly for display, and the release finishes the live edit.
 * Each release ends in Cancel, which clears the state of the press.
 */
#include "editor/tools/SelectionBehaviour.h"

#include "editor/InputDispatcher.h"
#include "editor/actions/ActionManager.h"
#include "editor/actions/ModifyAction.h"
#include "editor/actions/MovementAction.h"
#include "editor/connections/TrackConnectionHandler.h"
#include "editor/selection/Selector.h"
#include "editor/tools/ShapeCheck.h"
#include "model/elements/TrackBasedObject.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

QString SelectionBehaviour::getRelatedButtonName() const {
    return input().isTouchInput() ? "bt_select" : "bt_zoom";
}

ElementPtr SelectionBehaviour::GetItemAtCoord(MetricCoord coord) {
    // Looking here first lets a press on a selected element that lies under another one still
    // reach it.
    for (const ElementPtr& element : Selector::Instance().SelectedList()) {
        if (element->contains(coord))
            return element;
    }
    const ElementList hits = PCBElementsHolder::Instance().getElementsAt(coord);
    return hits.empty() ? nullptr : hits.front();
}

ElementList SelectionBehaviour::GetAllItemsInContainer(const ContainerRectangle& area) {
    ElementList items = PCBElementsHolder::Instance().getElementsNear(area);
    // The store's answer is only a rough choice, so the boxes are compared here; an element
    // without a box is dropped.
    std::erase_if(items, [&](const ElementPtr& item) {
        const auto box = item->containerRectangle();
        return !box || !box->doesOverlap(area);
    });
    return items;
}

void SelectionBehaviour::Activate(MetricCoord coord) {
    BehaviourBase::Activate(coord);
    Selector::Instance().DeselectAll();
}

void SelectionBehaviour::Deactivate() {
    Selector::Instance().DeselectAll();
    BehaviourBase::Deactivate();
}

ElementPtr SelectionBehaviour::clickedElement() const {
    return PCBElementsHolder::Instance().FindElementByUuid(m_clickedUuid);
}

void SelectionBehaviour::MouseButtonDown(MetricCoord coord) {
    // Returning before m_start is set makes the following moves and the release do nothing for a
    // user who may not edit.
    if (!ActionManager::mayEdit())
        return;
    m_start = coord;
    const ElementPtr hit = GetItemAtCoord(coord);
    if (hit)
        pick(hit, coord);
    else
        input().setContextToolbarPosition({});
    NotifyListenersAboutSelection(hit);
}

void SelectionBehaviour::pick(const ElementPtr& element, MetricCoord coord) {
    Selector& selector = Selector::Instance();
    // Read before the selection changes, since only a press on an element that was already
    // selected may grab one of its points. The first press selects it, and a drag from there moves
    // it whole.
    const bool wasSelected = element->isSelected();
    m_clickedUuid = element->uuid;
    if (input().IsCtrlPressed()) {
        if (wasSelected)
            selector.RemovefromSelection(element);
        else
            selector.AddToSelection(element);
    } else if (!wasSelected) {
        selector.DeselectAll();
        selector.AddToSelection(element);
        showContextToolbarAt(*element);
    }

    // A group is never marked as selected, so the press that selects its members does not drag them yet.
    if (element->isSelected())
        m_drag.emplace();
    // Comes after the live edit has begun, because grabbing a point can already change the shape.
    // A grabbed point therefore implies that m_drag is present.
    if (wasSelected && !input().IsCtrlPressed())
        grabPoint(element, coord);
}

void SelectionBehaviour::grabPoint(const ElementPtr& element, MetricCoord coord) {
    const auto shape = elementCast<TrackBasedObject>(element);
    if (!shape || shape->isPartOfTheGroup())
        return;
    m_selectedBreakPoint = shape->getBreakPointAtCoord(coord);
    if (!m_selectedBreakPoint)
        return;
    // Puts the point on the raster at once, so that the raster steps of the drag keep it there.
    // With a raster of 1, a point at 2.3 that snaps to 2 and is dragged by 3 ends at 5, not at
    // 5.3. This shift is not counted in m_offset.
    const MetricCoord toRaster = shape->coordList.at(size_t(*m_selectedBreakPoint)).offsetToRaster();
    if (!toRaster.isEqual({}))
        ModifyAction::modifyObjectsRaw(shape, toRaster, *m_selectedBreakPoint);
}

void SelectionBehaviour::MouseMove(MetricCoord coord) {
    if (m_drag)
        dragTo(coord);
    else if (m_start)
        PCBElementsHolder::Instance().refreshSelectionRectangle(ContainerRectangle(*m_start, coord));
}

void SelectionBehaviour::dragTo(MetricCoord coord) {
    const MetricCoord distance = coord.minus(*m_start);
    // The whole distance since the press is snapped, not the part since the last move. With
    // rounding to a raster of 1, three moves of 0.4 make 1.2 and give a step of 1, while each by
    // itself would give nothing.
    const MetricCoord offset = input().IsFreeHandModeActive() ? distance : distance.toRaster();
    // Looked up anew by its id on each move, as the element may have left the store during the
    // drag.
    const ElementPtr clicked = clickedElement();
    if (offset == m_offset || !clicked || !m_drag->isActive())
        return;

    // The exchange stores the new total and returns the old one, so going from an offset of 1 to
    // one of 3 moves things by 2.
    const MetricCoord step = offset.minus(std::exchange(m_offset, offset));
    if (m_selectedBreakPoint) {
        ModifyAction::modifyObjectsRaw(elementCast<TrackBasedObject>(clicked), step, *m_selectedBreakPoint);
    } else {
        MovementAction::moveObjectsRaw(Selector::Instance().SelectedList(), step);
        showContextToolbarAt(*clicked);
    }
}

void SelectionBehaviour::MouseButtonUp(MetricCoord coord) {
    if (m_drag)
        finishDrag();
    else if (m_start && m_clickedUuid.isEmpty())
        selectBand(coord);
    Cancel();
}

void SelectionBehaviour::finishDrag() {
    const ElementPtr clicked = clickedElement();
    if (!clicked || !m_drag->isActive())
        return;

    // Does not ask for an offset, since the snap at the press may have changed the shape without
    // one. The shape is simplified before the check, which expects that. If it is not usable, the
    // edit stays unfinished and Cancel drops it.
    if (m_selectedBreakPoint) {
        auto& shape = *clicked->as<TrackBasedObject>();
        shape.simplify();
        if (hasUsableShape(shape))
            m_drag->finish([&] { TrackConnectionHandler::handleAfterAction(shape); });
    } else if (!m_offset.isEqual({})) {
        // One move from where the press found things leaves none of the rounding of the many steps.
        m_drag->rewind();
        m_drag->finish(
            [&] { MovementAction().ApplyForElementList(clicked, Selector::Instance().SelectedList(), m_offset); });
    }
}

void SelectionBehaviour::selectBand(MetricCoord end) {
    Selector& selector = Selector::Instance();
    if (!input().IsCtrlPressed())
        selector.DeselectAll();
    // A release exactly at the press is a click on the bare board: it selects nothing, and without
    // Ctrl it has just cleared the selection.
    const ElementList items = end.isEqual(*m_start) ? ElementList() : GetAllItemsInContainer({*m_start, end});
    if (items.empty())
        return;
    selector.AddAllToSelection(items);
    showContextToolbarAt(*items.front());
    NotifyListenersAboutSelection(items.back());
}

void SelectionBehaviour::Cancel() {
    // Worked out before the resets below, which wipe all three values it reads. The clicked
    // element is likewise looked up before its id is cleared, but after the drag is gone, so the
    // toolbar goes to where the element stands now.
    const bool wasMoving = m_drag && !m_selectedBreakPoint && m_offset != MetricCoord();
    m_drag.reset();
    if (const ElementPtr clicked = clickedElement(); clicked && wasMoving)
        showContextToolbarAt(*clicked);
    m_start.reset();
    m_clickedUuid.clear();
    m_selectedBreakPoint.reset();
    m_offset = {};
    PCBElementsHolder::Instance().refreshSelectionRectangle({});
}

void SelectionBehaviour::showContextToolbarAt(const PCBElement& element) const {
    if (const auto box = element.containerRectangle())
        input().setContextToolbarPosition(box->CenterCoord());
}

} // namespace lumetra
