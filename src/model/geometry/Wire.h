#pragma once

#include "model/geometry/ContainerRectangle.h"

#include <optional>

namespace lumetra {

class StoredFields;

/// The course of a circular arc. An end is missing only while a tool is still placing it.
struct Wire {
    std::optional<MetricCoord> start;
    std::optional<MetricCoord> end;
    /// The sweep from start to end in degrees, positive counter-clockwise. 0 is a straight line: draw it as one, since
    /// its centre is very far away.
    float angle = 0;

    bool operator==(const Wire&) const = default;

    bool isComplete() const { return start && end; }
    std::optional<MetricCoord> calculateCircleCenter() const;
    /// These two are 0 while an end is missing.
    float calculateCircleRadius() const;
    float getDiagonalLength() const { return isComplete() ? start->calculateDistance(*end) : 0; }
    /// How far the arc strays from its chord. A full turn between two different ends is no arc, and gives 0.
    float bulge() const;
    /// To a micrometre.
    bool isStraight() const { return bulge() < 0.001f; }

    /// 90 points at equal steps from the start on, without the end; none while an end is missing.
    CoordList calculateMetricCoords() const;
    /// The box of the line without width; nothing while an end is missing.
    std::optional<ContainerRectangle> bounds() const;
    /// The two ends.
    std::vector<Vector3> GetPointListAsVector3forRendering(float Zdepth) const;
    QString toString() const;

    void storedFields(StoredFields& fields);
};

} // namespace lumetra
