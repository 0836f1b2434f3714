#pragma once

#include "model/elements/ElementOfKind.h"
#include "model/elements/LineBasedObject.h"
#include "model/geometry/Wire.h"

namespace lumetra {

/// What the two kinds of arc share. While an end of the wire is missing, an arc is not hit, boxed or exported.
class ArcBasedObject : public LineBasedObject {
public:
    ArcBasedObject() = default;
    ArcBasedObject(float width, PCBLayer layer) : LineBasedObject(width, layer) {}
    ArcBasedObject(Wire wire, float width, PCBLayer layer) : LineBasedObject(width, layer), wire(wire) {}

    Wire wire;

    CoordList calculateMetricCoords() const { return wire.calculateMetricCoords(); }

    void moveWithOffset(MetricCoord offsetVector) override;
    /// The mirrors swap the ends, so the angle keeps its sign.
    void mirrorVertical(MetricCoord centerCoord) override;
    void mirrorHorizontal(MetricCoord centerCoord) override;
    void rotate(MetricCoord centerCoord, float rotationAngle) override;
    std::optional<MetricCoord> getRelevantCoordForSnapping() const override { return wire.start; }

    /// On a hidden layer it spans only the ends.
    std::optional<ContainerRectangle> containerRectangle() const override;
    std::optional<ContainerRectangle> hitBox() const override;

    QString ToString() const override { return {}; }
    void storedFields(StoredFields& fields) override;

private:
    void transformEnds(const auto& transform);
};

/// A circular arc, drawn as a line with round ends.
class Arc final : public ElementOfKind<Arc, ArcBasedObject, ElementKind::Arc> {
public:
    using ElementOfKind::ElementOfKind;
    static std::shared_ptr<Arc> makePrototype();

    bool contains(MetricCoord coord) const override;
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;
};

/// The area between an arc and its chord, with a line along both.
class FilledArc final : public ElementOfKind<FilledArc, ArcBasedObject, ElementKind::FilledArc> {
public:
    using ElementOfKind::ElementOfKind;
    static std::shared_ptr<FilledArc> makePrototype();

    bool contains(MetricCoord coord) const override;
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;
};

} // namespace lumetra
