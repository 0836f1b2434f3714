#pragma once

#include "model/geometry/MetricCoord.h"

#include <array>
#include <limits>
#include <vector>

namespace lumetra {

/// Every triangle shows a piece of a box with rounded or cut corners, whose edge the shader works out for each pixel.
/// So a disc, a pad or a track segment is a single quad that is smooth at every zoom. The defaults give a solid fill.
struct MeshVertex {
    /// A half size whose edge is never reached.
    static constexpr float ENDLESS = 10000;

    MetricCoord position;
    /// The direction in which the shader moves the vertex by a pixel, to make room for the soft edge.
    MetricCoord push;
    /// Where the vertex lies on the box, from -1 to 1 along each of the box's own axes.
    MetricCoord side;
    MetricCoord halfSize{ENDLESS, ENDLESS};
    /// The radius of rounded corners or, when negative, the length of cut ones.
    float corner = 0;
    /// In logical pixels; a box that would look thinner is widened.
    float minimumRadius = 0;
    /// In millimetres.
    float pushLimit = std::numeric_limits<float>::max();
    std::array<quint8, 4> color{};
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<quint32> triangles;
};

/// Ordered as painted: the greater depth first and, at one depth, lines over shapes and texts over both.
struct DrawOrder {
    enum class Stage { Shapes, Lines, Texts };

    float depth = 0;
    Stage stage = Stage::Shapes;

    bool operator==(const DrawOrder&) const = default;
    std::partial_ordering operator<=>(const DrawOrder& other) const {
        return depth != other.depth ? other.depth <=> depth : stage <=> other.stage;
    }
};

/// The picture of one thing, such as an element or the raster: a mesh for each depth that it touches.
struct Drawing {
    struct Part {
        DrawOrder order;
        Mesh mesh;
    };

    std::vector<Part> parts;

    Mesh& meshAt(DrawOrder order) {
        for (Part& part : parts) {
            if (part.order == order)
                return part.mesh;
        }
        return parts.emplace_back(Part{order, {}}).mesh;
    }
};

} // namespace lumetra
