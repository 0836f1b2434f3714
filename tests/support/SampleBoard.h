#pragma once

#include "model/elements/ElementFwd.h"
#include "model/geometry/MetricCoord.h"
#include "model/layers/PCBLayer.h"

/// A board with every kind of element that can be drawn, upright and turned, loose and nested in groups, reaching past
/// x = 100 mm. Its elements lie apart, so that none hides a fault in another. They need the `ModelServices`.
namespace lumetra::test::SampleBoard {

inline constexpr MetricCoord SIZE{160, 100};

/// The layers that have elements.
inline const LayerList LAYERS{PCBLayer::SILKSCREEN_TOP, PCBLayer::COPPER_TOP_0, PCBLayer::BOARD_OUTLINE,
                              PCBLayer::COPPER_BOTTOM_0, PCBLayer::SILKSCREEN_BOTTOM};

/// Leave the texts out to compare with an SVG, whose letters are larger.
enum class Texts { With, Without };

/// New top-level elements, without the board.
ElementList elements(Texts texts);
/// Gives the open board the size, and adds the elements to the store without recording anything.
void load(Texts texts);

} // namespace lumetra::test::SampleBoard
