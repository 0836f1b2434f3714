#pragma once

#include "model/elements/LineBasedObject.h"

namespace lumetra {

/// An element made of a list of points. The defaults are those of an open chain.
class TrackBasedObject : public LineBasedObject {
public:
    CoordList coordList;

    /// One segment for each pair of consecutive points.
    std::vector<LinePrimitive> GetLinePrimitives() const;
    CoordList CalculateMiddlePoints() const;
    /// The points and then the first one again.
    CoordList getCoordListForRender() const;
    /// Squares as wide as the line round the first and the last point; none for fewer than two points.
    std::vector<ContainerRectangle> getRectanglesOfEndpoints() const;

    void moveWithOffset(MetricCoord offsetVector) override;
    void mirrorVertical(MetricCoord centerCoord) override;
    void mirrorHorizontal(MetricCoord centerCoord) override;
    void rotate(MetricCoord centerCoord, float rotationAngle) override;
    /// The first point.
    std::optional<MetricCoord> getRelevantCoordForSnapping() const override;

    /// Both are the box of the points with half the width around it; nothing without points.
    std::optional<ContainerRectangle> containerRectangle() const override { return TrackBasedObject::hitBox(); }
    std::optional<ContainerRectangle> hitBox() const override;

    /// The index of the point under the touch. A touch on the middle of a segment inserts a point there.
    virtual std::optional<int> getBreakPointAtCoord(MetricCoord touchCoord);
    /// An index outside the list is logged and changes nothing.
    virtual void modifyBreakPointWithOffset(int breakpointNumber, MetricCoord offset);
    /// Removes redundant points; true when their number changed.
    virtual bool simplify() = 0;

    void storedFields(StoredFields& fields) override;

protected:
    TrackBasedObject() = default;
    TrackBasedObject(CoordList coordList, float width, PCBLayer layer);

    /// The first point that is nearer to the touch than half the width.
    std::optional<int> findPointAt(MetricCoord touchCoord) const;
    /// Logs an index that is outside the list.
    bool checkBreakPoint(int breakpointNumber) const;
    /// Of each run of equal points, only the last.
    CoordList pointsWithoutRepeats() const;
    /// One edit, and none when the points are the same.
    void setPoints(CoordList points);
};

} // namespace lumetra
