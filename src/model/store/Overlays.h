/*
 * Plain value types for what a tool shows on top of the design: the crosshair at the place of an
 * element and the two crosses of a ruler. They hold state and drawing constants only, and a
 * default-constructed one is hidden or inactive, so assigning `{}` resets it.
 */
#pragma once

#include "model/geometry/MetricCoord.h"
#include "model/layers/PCBColorPalette.h"

namespace lumetra {

/// Shows where a tool will place its element.
struct CrossHair {
    static constexpr float safetyRadius = 1000000;
    static constexpr float MainCrossWidth = 0.01f;
    static constexpr float DiagonalCrossWidth = 0.005f;
    static constexpr Color MainCrossColor = PCBColorPalette::PcbCrossHairDeepOrange;
    static constexpr Color DiagonalCrossColor = PCBColorPalette::PcbCrossHairYellowLight;

    MetricCoord center;
    bool visible = false;
    /// Whether the element may be placed there.
    bool valid = false;
};

struct RulerCross {
    static constexpr float radius = 2;
    static constexpr float width = 0.02f;

    MetricCoord centerCoord;
};

struct Ruler {
    enum class State { NO_CROSS_PLACED, ONE_CROSS_PLACED, TWO_CROSSES_PLACED };

    RulerCross startCross;
    RulerCross endCross;
    State crossState = State::NO_CROSS_PLACED;
    bool isActive = false;
};

} // namespace lumetra
