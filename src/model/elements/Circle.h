/*
 * Describes a circle by its center, its radius and a line width, and derives a ring and a disc
 * that differ in hit test and export. Moves, mirrors, turns and snapping each work out a new
 * center and hand it to moveTo, while the radius stays the same.
 */
#pragma once

#include "model/elements/ElementOfKind.h"
#include "model/elements/LineBasedObject.h"

namespace lumetra {

/// What the two kinds of circle share.
class CircleBasedObject : public LineBasedObject {
public:
    CircleBasedObject() = default;
    CircleBasedObject(MetricCoord centerCoord, float radius, float width, PCBLayer layer)
        : LineBasedObject(width, layer), centerCoord(centerCoord), radius(radius) {}

    MetricCoord centerCoord;
    /// To the middle of the line.
    float radius = 0;

    // Half the line lies outside the radius.
    float outerRadius() const { return radius + width / 2; }

    void moveWithOffset(MetricCoord offsetVector) override { moveTo(centerCoord.add(offsetVector)); }
    void mirrorVertical(MetricCoord pivot) override { moveTo(centerCoord.mirrorVertical(pivot.y)); }
    void mirrorHorizontal(MetricCoord pivot) override { moveTo(centerCoord.mirrorHorizontal(pivot.x)); }
    // A circle looks the same at any angle, so only the center turns.
    void rotate(MetricCoord pivot, float angle) override { moveTo(centerCoord.rotateAroundCenterPoint(pivot, angle)); }
    // Only the center lands on the raster; the edge may lie between its points.
    void snapToGrid() override { moveTo(centerCoord.toRaster()); }
    std::optional<MetricCoord> getRelevantCoordForSnapping() const override { return centerCoord; }
    std::optional<ContainerRectangle> containerRectangle() const override;

    void storedFields(StoredFields& fields) override;

private:
    // Opens the edit that covers the write, so position changes belong here rather than in a
    // direct write to centerCoord.
    void moveTo(MetricCoord center);
};

/// A ring as wide as its line.
class Circle final : public ElementOfKind<Circle, CircleBasedObject, ElementKind::Circle> {
public:
    using ElementOfKind::ElementOfKind;
    static std::shared_ptr<Circle> makePrototype();

    bool contains(MetricCoord coord) const override;
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;
};

/// A disc that reaches to the outer edge of its line.
class FilledCircle final : public ElementOfKind<FilledCircle, CircleBasedObject, ElementKind::FilledCircle> {
public:
    using ElementOfKind::ElementOfKind;
    static std::shared_ptr<FilledCircle> makePrototype();

    bool contains(MetricCoord coord) const override;
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;
};

} // namespace lumetra
