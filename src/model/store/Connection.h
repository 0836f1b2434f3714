#pragma once

#include "model/elements/ElementFwd.h"
#include "model/geometry/MetricCoord.h"

#include <optional>

namespace lumetra {

/// A rubber band between two pads, or one that is being drawn. Pads are compared by uuid.
struct Connection {
    std::shared_ptr<ConnectablePcbElement> pad1;
    std::shared_ptr<ConnectablePcbElement> pad2;
    /// Where an end lies while it has no pad.
    std::optional<MetricCoord> coord1;
    std::optional<MetricCoord> coord2;

    /// The pad's position, else the free end.
    std::optional<MetricCoord> Coord1() const;
    std::optional<MetricCoord> Coord2() const;

    void reset() { *this = {}; }
    /// Without the free ends.
    Connection createCopy() const { return {pad1, pad2}; }

    /// In either order.
    bool isEqual(const Connection& connection) const;
    bool hasCommonObjectWith(const Connection& connection) const;
    bool isRelatedTo(const PCBElement& pad) const;
    std::shared_ptr<ConnectablePcbElement> getOtherConnectablePcbElement(const PCBElement& element) const;
    std::vector<std::shared_ptr<ConnectablePcbElement>> getInvolvedElementsAsList() const;

    /// Whether both ends are marked `connectionSelected`.
    bool isSelected() const;
    void selectBothEndForConnection() const;
    /// Marks both ends when exactly one is marked, and tells whether it did.
    bool selectForConnectionIfNeeded() const;
};

} // namespace lumetra
