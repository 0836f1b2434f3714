#pragma once

#include "model/elements/ElementOfKind.h"
#include "model/elements/SchematicWire.h"

namespace lumetra {

/// A copper track on the board, which is also a wire on the sheet. The board's transformations leave the route alone.
class Track final : public ElementOfKind<Track, SchematicWire, ElementKind::Track> {
public:
    Track() = default;
    Track(float width, PCBLayer layer) : Track({}, width, layer) {}
    Track(CoordList coordList, float width, PCBLayer layer) : ElementOfKind(std::move(coordList), width, layer) {}
    static std::shared_ptr<Track> makePrototype();

    /// These do nothing to a track without points.
    void modifyStartCoordTo(MetricCoord dest);
    void modifyEndCoordTo(MetricCoord dest);
    bool simplify() override;

    bool contains(MetricCoord coord) const override;
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;
    /// At the depth of the track's layer, or of the selection.
    std::vector<Vector3> GetPointListAsVector3forRendering() const;

    bool schematicWireContains(MetricCoord coord) const;
    /// The origin when the route has no leg.
    MetricCoord getClosestPointOnClosestWire(MetricCoord coord) const;
};

} // namespace lumetra
