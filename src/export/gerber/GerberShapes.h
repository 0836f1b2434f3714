#pragma once

#include "export/gerber/ApertureDictionary.h"
#include "model/elements/BasicShape.h"
#include "model/geometry/Wire.h"

namespace lumetra {

class GerberCode;

/// Plain shapes as Gerber commands, each on a line, added to `code`. Lines have round ends.
namespace GerberShapes {

void drawLineShape(GerberCode& code, float width, const CoordList& points, ApertureDictionary& dictionary);
/// Closes the outline if it is open.
void drawRegion(GerberCode& code, const CoordList& outline);

/// The filled forms have their line too.
void drawCircleShape(GerberCode& code, float width, ApertureDictionary& dictionary, MetricCoord center, float radius,
                     bool filled);
void drawArcShape(GerberCode& code, float width, ApertureDictionary& dictionary, const Wire& wire, bool filled);

/// `position` and `rotation` are the pad's, and `offset` is its growth in a mask.
void drawPadShape(GerberCode& code, MetricCoord position, float rotation, const PositionableBasicShape& shape,
                  float offset, ApertureDictionary& dictionary);

} // namespace GerberShapes

} // namespace lumetra
