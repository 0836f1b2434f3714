#pragma once

#include "base/Json.h"
#include "model/geometry/MetricCoord.h"

#include <optional>
#include <span>

namespace lumetra {

/// An axis-aligned box. Its corners are always ordered: the top-left one has the smaller x and the larger y.
class ContainerRectangle {
public:
    ContainerRectangle() = default;
    ContainerRectangle(float minX, float maxX, float minY, float maxY);
    /// Two opposite corners, in any order.
    ContainerRectangle(MetricCoord topleft, MetricCoord bottomRight);
    /// A square.
    ContainerRectangle(MetricCoord center, float width);

    /// The box of the points, moved by `offset`; nothing for no points.
    static std::optional<ContainerRectangle>
    createContainerRectangleFromVertexArray(std::span<const MetricCoord> vertices, MetricCoord offset = {});

    bool operator==(const ContainerRectangle&) const = default;

    MetricCoord Topleft() const { return m_topleft; }
    MetricCoord BottomRight() const { return m_bottomRight; }
    MetricCoord CenterCoord() const { return m_topleft.getMiddlePoint(m_bottomRight); }
    float left() const { return m_topleft.x; }
    float right() const { return m_bottomRight.x; }
    float top() const { return m_topleft.y; }
    float bottom() const { return m_bottomRight.y; }
    float getWidth() const { return right() - left(); }
    float getHeight() const { return top() - bottom(); }

    /// False for a box that is a single point.
    bool isValid() const { return !m_topleft.isEqual(m_bottomRight); }

    /// A point on an edge is outside.
    bool Contains(MetricCoord point) const {
        return left() < point.x && point.x < right() && bottom() < point.y && point.y < top();
    }

    /// A box that touches the container's edge is not inside.
    bool isInside(const ContainerRectangle& container) const {
        return container.Contains(m_topleft) && container.Contains(m_bottomRight);
    }

    /// Boxes that only touch do overlap.
    bool doesOverlap(const ContainerRectangle& other) const {
        return other.left() <= right() && other.right() >= left() && other.top() >= bottom() && other.bottom() <= top();
    }

    [[nodiscard]] ContainerRectangle combineWith(const ContainerRectangle& rect) const;
    /// The part within `rect`; only for boxes that overlap.
    [[nodiscard]] ContainerRectangle clipTo(const ContainerRectangle& rect) const;
    /// About the centre; 1 leaves the box as it is.
    [[nodiscard]] ContainerRectangle scale(float percentage) const;
    /// Larger by `margin` on every side.
    [[nodiscard]] ContainerRectangle grow(float margin) const;
    /// The uniform scale that fits this box into the given size.
    float calculateScaleForBox(float boxWidth, float boxHeight) const;

    /// The closed outline, at the depth of the layer for bounding rectangles.
    std::vector<Vector3> GetPointListAsVector3forRendering() const;

    QString toString() const;
    json::object ToJson() const;
    static std::optional<ContainerRectangle> FromJson(const json::value& jsonData);

private:
    MetricCoord m_topleft;
    MetricCoord m_bottomRight;
};

} // namespace lumetra
