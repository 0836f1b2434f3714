#pragma once

#include "model/elements/BasicShape.h"
#include "model/layers/ComplexityLevel.h"

#include <boost/container/static_vector.hpp>

namespace lumetra {

class Pad;

/// The copper of a through-hole pad on one layer of the board.
struct PadCopper {
    PCBLayer layer;
    /// One of the pad's own shapes, whose stored layer may be another.
    const PositionableBasicShape* shape = nullptr;

    /// A copy of the shape that lies on `layer`.
    PositionableBasicShape onLayer() const;
};

/// At most one for each copper layer of the deepest level.
using PadCoppers = boost::container::static_vector<PadCopper, 2 * size_t(ComplexityLevel::MAX_STANCE)>;

/// The layers that carry a through-hole pad on a board of `level`, from the bottom side up, each with its shape.
/// A plated hole joins every copper layer of a board that has two or more: the top layer gets `shape1`, the inner
/// ones `middleShape` and the bottom one `shape2`, whichever copper layer the pad itself was put on. Otherwise, on a
/// single-sided board or for a pad on a layer that is not copper, the pad lies on its own layer with `shape1`.
PadCoppers padCopper(const Pad& pad, ComplexityLevel level);
/// The shape that `pad` has on `layer`, or none when that layer does not carry it.
const PositionableBasicShape* padCopperOn(const Pad& pad, PCBLayer layer, ComplexityLevel level);

/// The level of the open board; double-sided while there is none.
ComplexityLevel openBoardLevel();

} // namespace lumetra
