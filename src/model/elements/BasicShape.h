#pragma once

#include "model/elements/ElementFwd.h"
#include "model/geometry/ContainerRectangle.h"
#include "model/geometry/Primitives.h"
#include "model/layers/PCBLayer.h"

#include <boost/describe.hpp>

namespace lumetra {

/// The copper or the drill of a pad. The width runs along the shape's own x axis.
struct BasicShape {
    /// Stored by name. A rounded shape has half circles for its shorter sides.
    enum class ShapeType { Rounded, Octagonal, Rectangular };
    BOOST_DESCRIBE_NESTED_ENUM(ShapeType, Rounded, Octagonal, Rectangular)

    float width = 0;
    float height = 0;
    ShapeType shape = ShapeType::Rounded;
    PCBLayer layer;
};

using ShapeType = BasicShape::ShapeType;

/// A shape that lies relative to its pad. `parentCenter` and `parentRotation` are the pad's.
struct PositionableBasicShape : BasicShape {
    PositionableBasicShape() = default;
    PositionableBasicShape(PCBLayer layer, float width, float height, ShapeType shape, float rotationOffset = 0);
    PositionableBasicShape(PCBLayer layer, MetricCoord offset, float width, float height, ShapeType shape,
                           float rotationOffset);

    /// Not turned with the pad.
    MetricCoord offset;
    float rotationOffset = 0;

    void mirrorVertical();
    void mirrorHorizontal();

    /// A rounded shape is every point within `roundedRadius` of this segment.
    LinePrimitive roundedAxis(MetricCoord parentCenter, float parentRotation) const;
    float roundedRadius() const { return std::min(width, height) / 2; }
    /// Of a rectangular or an octagonal shape, clockwise; none for a rounded one.
    CoordList corners(MetricCoord parentCenter, float parentRotation) const;

    bool contains(MetricCoord parentCenter, float parentRotation, MetricCoord touchPoint) const;
    ContainerRectangle containerRectangle(MetricCoord parentCenter, float parentRotation) const;
    /// Empty when the shape's layer is not exported.
    QString toSvg(const ExporterConfig& config, MetricCoord parentCenter, float parentRotation) const;

    void storedFields(StoredFields& fields);

protected:
    /// All fields but the layer; false when a state that is being read has no offset.
    bool storedGeometry(StoredFields& fields);
};

/// The drill of a through-hole pad; new ones lie on `PCBLayer::DRILLING`.
struct Hole : PositionableBasicShape {
    static constexpr float DEFAULT_DIAMETER = 0.6f;

    Hole() : Hole(0) {}
    explicit Hole(float diameter) : Hole(MetricCoord(), diameter) {}
    Hole(MetricCoord offset, float diameter) : Hole(offset, diameter, diameter, ShapeType::Rounded, 0) {}
    Hole(float width, float height, ShapeType shape, float rotation) : Hole({}, width, height, shape, rotation) {}
    Hole(MetricCoord offset, float width, float height, ShapeType shape, float rotation);

    bool needReparation() const { return width == 0 || height == 0; }
    /// Gives a missing size the default, and moves the hole to `PCBLayer::HOLES`.
    void repair();

    QString ToString() const;
    /// Repairs a damaged hole as it is read, and reports that.
    void storedFields(StoredFields& fields);
};

} // namespace lumetra
