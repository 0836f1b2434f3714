#pragma once

#include "model/layers/PCBLayer.h"

namespace lumetra {

/// How many copper layers a board has: id 0 is single-sided, 1 double-sided, and n from 2 on has 2n layers.
struct ComplexityLevel {
    /// The ids run from 0 to one below this.
    static constexpr int MAX_STANCE = 6;
    static constexpr bool exists(int id) { return id >= 0 && id < MAX_STANCE; }

    int id = 1;

    bool operator==(const ComplexityLevel&) const = default;

    /// On each side of the board.
    int numberOfCopperLayers() const { return id == 0 ? 1 : id; }
    QString descriptionText() const;
    /// From the bottom side to the top side.
    LayerList layers() const;
    bool isLayerInList(PCBLayer layer) const;
};

} // namespace lumetra
