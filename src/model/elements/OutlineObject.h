#pragma once

#include "model/elements/TrackBasedObject.h"

namespace lumetra {

/// An element whose points enclose an area: a rectangle or a polygon.
class OutlineObject : public TrackBasedObject {
public:
    OutlineObject() = default;
    explicit OutlineObject(PCBLayer layer) : TrackBasedObject({}, 0, layer) {}
    OutlineObject(CoordList coordList, float width, PCBLayer layer)
        : TrackBasedObject(std::move(coordList), width, layer) {}

    /// A filled outline has its line too, on the screen and in every export; only its box leaves the line out.
    virtual bool isFilled() const = 0;

    bool contains(MetricCoord coord) const override;
    std::optional<ContainerRectangle> containerRectangle() const override;
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;
    /// Closed, at the depth of the layer; a selected outline that is not filled is at that of the selection.
    std::vector<Vector3> GetPointListAsVector3forRendering() const;
};

} // namespace lumetra
