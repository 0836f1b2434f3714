#pragma once

#include "export/gerber/ApertureDictionary.h"
#include "model/elements/BasicShape.h"
#include "model/geometry/Wire.h"

/// Plain shapes as Gerber commands, each on a line. Lines have round ends.
namespace lumetra::GerberShapes {

QString drawLineShape(float width, const CoordList& points, ApertureDictionary& dictionary);
/// Closes the outline if it is open.
QString drawRegion(CoordList outline);

/// The filled forms have their line too.
QString drawCircleShape(float width, ApertureDictionary& dictionary, MetricCoord center, float radius, bool filled);
QString drawArcShape(float width, ApertureDictionary& dictionary, const Wire& wire, bool filled);

/// `position` and `rotation` are the pad's, and `offset` is its growth in a mask.
QString drawPadShape(MetricCoord position, float rotation, const PositionableBasicShape& shape, float offset,
                     ApertureDictionary& dictionary);

} // namespace lumetra::GerberShapes
