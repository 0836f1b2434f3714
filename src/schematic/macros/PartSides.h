#pragma once

#include "model/elements/ElementGroup.h"
#include "model/layers/ComplexityLevel.h"

/// Which side of the board a part from a library goes on.
namespace lumetra::PartSides {

/// Puts the copper of a part that is about to be placed on copper layers that the board has. A part whose copper lies
/// only on layers that the board lacks, such as a surface-mount part on a single-sided board, is turned over to the
/// other side, mirrored as it is mounted there; copper that still has no layer then goes to the board's bottom.
void fitToBoard(ElementGroup& part, const ComplexityLevel& level);

} // namespace lumetra::PartSides
