/*
 * Draws wires between pins and junctions, and moves or splits wires that are pressed between their
 * ends. A finger lays a wire in one stroke from TouchDown() to TouchUp(), while the mouse fixes
 * points click by click. m_fixedRoute holds the points settled so far, and extendTo() rebuilds the
 * preview in m_temporaryWire from them. finishLineWithBreakpoint() turns a copy of that preview
 * into a wire of the design. A press on a wire instead fills m_section, which takes the moves
 * until releaseSection() ends the drag or splits the wire.
 */
#include "schematic/tools/PinConnectionBehaviour.h"

#include "editor/InputDispatcher.h"
#include "editor/actions/Recording.h"
#include "model/elements/Junction.h"
#include "model/elements/Track.h"
#include "schematic/actions/SchematicActions.h"
#include "schematic/tools/SchematicWireHelper.h"

namespace lumetra {
namespace {

using WireEnd = std::optional<PinSelectionHolder>;

// A finger may wander ten times as far as the mouse before its tap turns into a drag.
constexpr float TOUCH_TAP_DISTANCE = 0.5f;
constexpr float MOUSE_TAP_DISTANCE = 0.05f;

PCBElementsHolder& store() {
    return PCBElementsHolder::Instance();
}

/// A junction wins over a pin.
WireEnd endUnder(MetricCoord coord) {
    if (const auto junction = store().getJunctionUnderCoordinate(coord))
        return PinSelectionHolder(*junction);
    return store().getPinUnderCoordinate(coord);
}

/// The new junction; nothing where one of the halves would have no length.
WireEnd split(Track& wire, MetricCoord coord) {
    const CoordList& route = wire.schematicCoordList;
    const MetricCoord cut = wire.getClosestPointOnClosestWire(coord);
    // The cut lies on the wire even when the tap was beside it. The checks come before the
    // recording, so a refused split opens none.
    if (route.size() < 2 || cut.isEqual(route.front()) || cut.isEqual(route.back()))
        return {};
    const Recording recording(EditorType::SCHEMATIC_EDITOR);
    const auto rest = wire.splitSchematicWireAtPoint(cut);
    store().AddElement(rest);
    return rest ? rest->connectedPin1 : WireEnd();
}

void highlightSectionUnder(MetricCoord coord) {
    const TrackList wires = store().getWiresUnderCoordinate(coord);
    store().refreshSelectedWirePart(wires.empty() ? nullptr : wires.front()->getCopyOfSectionForRendering(coord));
}

} // namespace

void PinConnectionBehaviour::Activate(MetricCoord coord) {
    SchematicBehaviourBase::Activate(coord);
    m_temporaryWire = Track::createFromPrototype();
    store().addToTemporaryList(m_temporaryWire);
}

void PinConnectionBehaviour::Deactivate() {
    SchematicBehaviourBase::Deactivate();
    Cancel();
    store().removeFromTemporaryList(m_temporaryWire);
}

// The emptied wire stays in the temporary list, so the tool can begin the next one at once.
void PinConnectionBehaviour::Cancel() {
    m_section.reset();
    dropWire();
    store().refreshPinMarker(nullptr, {});
    store().refreshSelectedWirePart(nullptr);
}

void PinConnectionBehaviour::TouchDown(MetricCoord coord) {
    if (const WireEnd start = endUnder(coord))
        startWire(*start);
    else if (const TrackList wires = store().getWiresUnderCoordinate(coord); !wires.empty())
        m_section.emplace(*wires.front(), coord, TOUCH_TAP_DISTANCE);
    TouchMove(coord);
}

void PinConnectionBehaviour::TouchMove(MetricCoord coord) {
    if (!m_section)
        return followPointer(coord);
    m_section->moveTo(coord);
    const auto wire = m_section->wire();
    store().refreshSelectedWirePart(wire ? wire->getCopyOfSectionForRendering(coord) : nullptr);
}

void PinConnectionBehaviour::TouchUp(MetricCoord coord) {
    // A finger starts no wire from the new junction, so the result is ignored here. Lifting it
    // over neither pin nor junction drops the wire.
    if (m_section)
        releaseSection(coord);
    else if (const WireEnd end = endUnder(coord); end && isDrawing())
        finishLineWithBreakpoint(*end);
    Cancel();
}

void PinConnectionBehaviour::MouseButtonDown(MetricCoord coord) {
    if (isDrawing())
        continueWire(coord);
    else if (const WireEnd start = endUnder(coord))
        startWire(*start);
    else if (const TrackList wires = store().getWiresUnderCoordinate(coord); wires.size() == 1)
        m_section.emplace(*wires.front(), coord, MOUSE_TAP_DISTANCE);
}

void PinConnectionBehaviour::MouseMove(MetricCoord coord) {
    if (!m_section)
        highlightSectionUnder(coord);
    TouchMove(coord);
}

void PinConnectionBehaviour::MouseButtonUp(MetricCoord coord) {
    // After a click on a bare stretch of wire, a new wire starts from the junction made there; a
    // drag makes no junction.
    if (const WireEnd junction = m_section ? releaseSection(coord) : WireEnd())
        startWire(*junction);
    store().refreshSelectedWirePart(nullptr);
}

bool PinConnectionBehaviour::RightClick(MetricCoord coord) {
    if (!isDrawing())
        return false;
    m_temporaryWire->IsBreakpointMirrored = !m_temporaryWire->IsBreakpointMirrored;
    followPointer(coord);
    store().notifyRender();
    return true;
}

void PinConnectionBehaviour::startWire(const PinSelectionHolder& start) {
    if (const auto position = start.getPinPosition()) {
        m_temporaryWire->connectedPin1 = start;
        m_fixedRoute = {*position};
    }
}

void PinConnectionBehaviour::followPointer(MetricCoord coord) {
    const WireEnd target = store().getPinUnderCoordinate(coord);
    store().refreshPinMarker(target ? target->macroElement() : nullptr, target ? target->pin : std::nullopt);
    if (isDrawing()) {
        // The rubber band is laid without a search; the wire that is placed is searched for.
        const SchematicWire::LiveRoutes live;
        extendTo(coord, target);
    }
}

void PinConnectionBehaviour::extendTo(MetricCoord coord, const WireEnd& end) {
    // Starts over from the fixed points, so bends of earlier moves do not pile up. m_fixedRoute
    // must not be empty, as back() is read next.
    CoordList& route = m_temporaryWire->schematicCoordList = m_fixedRoute;
    route.insert(route.end(), {m_temporaryWire->getBreakPoint(m_fixedRoute.back(), coord), coord});
    // Over a pin, the preview shows the way that the wire will take.
    if (end && end->pinUuid() != m_temporaryWire->connectedPin1->pinUuid()) {
        // The second end is lent for the laying alone; the preview itself stays open.
        m_temporaryWire->connectedPin2 = end;
        m_temporaryWire->layBendToEnd(m_fixedRoute);
        m_temporaryWire->connectedPin2.reset();
    }
}

void PinConnectionBehaviour::continueWire(MetricCoord coord) {
    // Stays open to the end of the method, so that a split and the wire that joins it, or several
    // wires over passed pins, share one recording.
    const Recording recording(EditorType::SCHEMATIC_EDITOR);
    if (const WireEnd end = endUnder(coord)) {
        finishLineWithBreakpoint(*end);
    } else if (const TrackList wires = store().getWiresUnderCoordinate(coord); !wires.empty()) {
        if (const WireEnd junction = split(*wires.front(), snapped(coord)))
            finishLineWithBreakpoint(*junction);
    } else {
        connectPassedPins(coord);
        // connectPassedPins() drops the wire at each pin, and startWire() does not take it up
        // again from a pin without a position.
        if (isDrawing()) {
            extendTo(snapped(coord), {});
            // Each click adds a bend and a point: the route grows from 1 point to 3, then 5.
            m_fixedRoute = m_temporaryWire->schematicCoordList;
        }
    }
}

void PinConnectionBehaviour::connectPassedPins(MetricCoord coord) {
    using namespace SchematicWireHelper;
    // A copy, because finishing a wire clears m_fixedRoute.
    const MetricCoord from = m_fixedRoute.back();
    const PinList passed = getRelevantPins(from, m_temporaryWire->getBreakPoint(from, coord), coord);
    QSet<QString> connected{m_temporaryWire->connectedPin1->pinUuid()};
    for (const PinSelectionHolder& pin : sortPinsAccordingToDistanceFromPoint(passed, from)) {
        if (connected.contains(pin.pinUuid()))
            continue;
        connected.insert(pin.pinUuid());
        // From S over A and B this makes the wires S-A and A-B, and drawing goes on from B.
        finishLineWithBreakpoint(pin, false);
        startWire(pin);
    }
}

void PinConnectionBehaviour::finishLineWithBreakpoint(const PinSelectionHolder& end, bool laysBend) {
    // A collaborator may have moved or deleted the start meanwhile.
    const WireEnd& start = m_temporaryWire->connectedPin1;
    const auto from = start ? start->getPinPosition() : std::nullopt;
    const auto to = end.getPinPosition();
    if (from && to && start->pinUuid() != end.pinUuid()) {
        extendTo(*to, laysBend ? WireEnd(end) : WireEnd());
        const auto wire = m_temporaryWire->CreateCopy(true);
        wire->connectedPin2 = end;
        // The start has moved since drawing began, so the ends are brought up to date before the
        // route is simplified.
        if (*from != m_fixedRoute.front())
            wire->refreshConnectedCoords();
        wire->simplifySchematicWire();
        SchematicElementCreateAction().ApplyForElement(wire);
    }
    dropWire();
}

void PinConnectionBehaviour::dropWire() {
    m_fixedRoute.clear();
    m_temporaryWire->reset();
}

WireEnd PinConnectionBehaviour::releaseSection(MetricCoord coord) {
    // All is read before the reset. The split uses the press point, so a slight wander of the
    // pointer does not shift it.
    const bool isTap = m_section->isTap(coord);
    const MetricCoord press = m_section->press();
    const auto wire = m_section->wire();
    if (!isTap)
        m_section->finish();
    m_section.reset();
    return isTap && wire ? split(*wire, snapped(press)) : WireEnd();
}

} // namespace lumetra
