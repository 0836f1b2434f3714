#pragma once

#include "view/render/mesh/LineRenderer.h"

#include <QSet>

namespace lumetra {

class Junction;
class PCBElement;
class Track;
struct Connection;

/// Draws rubber wires: the straight lines between pads that are connected on the sheet but not yet by copper.
class NetRenderer {
public:
    explicit NetRenderer(Drawing& drawing) : m_lines(drawing) {}

    /// Whether the element, or one of its members, can have rubber wires.
    static bool isPartOfNet(const PCBElement& element);

    /// A circuit is drawn once, however many of its junctions come by.
    void renderNetsOf(PCBElement& element);
    void renderConnection(const Connection& connection);

private:
    void renderRubberWire(const Track& track);
    void createConnectionsFromJunction(Junction& junction);

    LineRenderer m_lines;
    QSet<QString> m_inspectedJunctions;
};

} // namespace lumetra
