/*
 * Draws the rubber wires of tracks without a course and of junctions, looking inside groups for
 * both. Every route ends in `renderConnection`, which draws one line between two pads. The set of
 * inspected junctions lives as long as the renderer, so all elements of one picture must go
 * through the same instance, and a new picture needs a new one.
 */
#include "view/render/board/NetRenderer.h"

#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/elements/Track.h"
#include "model/store/Connection.h"

namespace lumetra {
namespace {

constexpr float CONNECTION_PIXEL_RADIUS = 1.6f;

// A track is a rubber wire as long as it has no coordinates but is connected at both ends. Once it
// has points it is copper and yields null here.
const Track* asRubberWire(const PCBElement& element) {
    const auto* track = element.as<Track>();
    return track && track->coordList.empty() && track->connectedPin1 && track->connectedPin2 ? track : nullptr;
}

/// A junction has no place on the board; it draws the wires that end on it itself.
std::shared_ptr<ConnectablePcbElement> padAt(const PinSelectionHolder& link) {
    auto end = link.findConnectable();
    return end && !end->as<Junction>() ? end : nullptr;
}

} // namespace

bool NetRenderer::isPartOfNet(const PCBElement& element) {
    if (const auto* group = element.as<ElementGroup>())
        return std::ranges::any_of(group->elements(), [](const ElementPtr& member) { return isPartOfNet(*member); });
    return element.as<Junction>() || asRubberWire(element);
}

void NetRenderer::renderNetsOf(PCBElement& element) {
    if (const Track* wire = asRubberWire(element)) {
        renderRubberWire(*wire);
    } else if (auto* junction = element.as<Junction>()) {
        createConnectionsFromJunction(*junction);
    } else if (const auto* group = element.as<ElementGroup>()) {
        for (const ElementPtr& member : group->elements())
            renderNetsOf(*member);
    }
}

void NetRenderer::renderConnection(const Connection& connection) {
    const auto from = connection.Coord1();
    const auto to = connection.Coord2();
    // A connection with an end that has no coordinate is skipped.
    if (from && to) {
        m_lines.renderLine(*from, *to,
                           {.color = PCBLayer::NET.color(),
                            .depth = PCBLayer::NET.renderingZDepth(),
                            .pixelRadius = CONNECTION_PIXEL_RADIUS});
    }
}

void NetRenderer::renderRubberWire(const Track& track) {
    renderConnection({padAt(*track.connectedPin1), padAt(*track.connectedPin2)});
}

void NetRenderer::createConnectionsFromJunction(Junction& junction) {
    if (m_inspectedJunctions.contains(junction.uuid))
        return;

    const auto pads = junction.getAllConnectablesOnCircuit();
    // Joins the first pad to each of the others in a star: four pads give three lines, while one
    // pad or none gives nothing.
    for (size_t index = 1; index < pads.size(); ++index)
        renderConnection({pads.front(), pads[index]});
    // Moves the visited junctions over and leaves the junction's own set empty. The other
    // junctions of this circuit then return at the check above.
    m_inspectedJunctions.unite(std::exchange(junction.analyzedJunctions, {}));
}

} // namespace lumetra
