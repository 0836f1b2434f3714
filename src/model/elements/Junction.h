#pragma once

#include "model/elements/ConnectablePcbElement.h"
#include "model/elements/ElementOfKind.h"

#include <QSet>

namespace lumetra {

/// Where wires branch on the sheet. It has no shape on the board and is not moved with it.
class Junction final : public ElementOfKind<Junction, ConnectablePcbElement, ElementKind::Junction> {
public:
    Junction() = default;
    Junction(MetricCoord schematicPosition, Pin pin);
    static std::shared_ptr<Junction> makePrototype();

    /// The uuids of the junctions that the last walk from here went through, this one included. Not stored.
    QSet<QString> analyzedJunctions;

    /// At the same place and with the same pin, but with a new uuid.
    std::shared_ptr<Junction> CreateCopy() const;

    /// The store's top-level tracks that end here, each once.
    TrackList getConnectedWires() const override;
    /// The pads of the parts that the wires reach from here, through other junctions too.
    std::vector<std::shared_ptr<ConnectablePcbElement>> getAllConnectablesOnCircuit();

    bool schematicElementContains(MetricCoord coord) const override;

    void moveWithOffset(MetricCoord) override {}
    void mirrorVertical(MetricCoord) override {}
    void mirrorHorizontal(MetricCoord) override {}
    void rotate(MetricCoord, float) override {}
    void snapToGrid() override {}

    void storedFields(StoredFields& fields) override;
};

} // namespace lumetra
