/*
 * Appends quads and triangles to the mesh that the drawing keeps for the given depth and this
 * builder's stage. Boxes and bands carry the data from which the shader works out their edge,
 * plain fills have none, and outlines bring a fringe of their own geometry. Several primitives can
 * share one mesh, so each notes the vertex count before it adds anything and offsets its indices
 * by it.
 */
#include "view/render/mesh/RendererBase.h"

#include "model/geometry/MathLogic.h"
#include "view/render/mesh/FilledOutline.h"

#include <QTransform>

namespace lumetra {
namespace {

std::array<quint8, 4> toBytes(Color color) {
    // Clamping comes first because a value above 1 would wrap round in a byte; 0.5 becomes 128.
    const auto channel = [](float value) { return quint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// The corners go round the quad.
void addQuad(Mesh& mesh, quint32 a, quint32 b, quint32 c, quint32 d) {
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
}

MetricCoord mapped(const QTransform& transform, MetricCoord point) {
    const QPointF result = transform.map(QPointF(point.x, point.y));
    return {float(result.x()), float(result.y())};
}

} // namespace

MetricCoord RendererBase::direction(float angle) {
    const float radians = MathLogic::DegreeToRadians(angle);
    return {std::cos(radians), std::sin(radians)};
}

void RendererBase::addBox(const Box& box, float depth, Color color) {
    // A NaN in any of the terms makes the sum NaN, so one test covers them all and the broken box
    // is left out.
    if (MathLogic::isNaN(box.center.x + box.center.y + box.halfSize.x + box.halfSize.y + box.axis.x))
        return;

    Mesh& mesh = m_drawing.meshAt({depth, m_stage});
    const auto first = quint32(mesh.vertices.size());
    // The axis turned by 90 degrees counter-clockwise, which makes it the box's own y axis.
    const MetricCoord across{-box.axis.y, box.axis.x};
    const auto along = [&](float x, float y) { return box.axis.multiply(x).add(across.multiply(y)); };
    const auto corner = [&, bytes = toBytes(color)](float x, float y) {
        return MeshVertex{.position = box.center.add(along(x * box.halfSize.x, y * box.halfSize.y)),
                          .push = along(x, y),
                          .side = {x, y},
                          .halfSize = box.halfSize,
                          .corner = box.corner,
                          .minimumRadius = box.minimumRadius,
                          .color = bytes};
    };
    mesh.vertices.insert(mesh.vertices.end(), {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
    addQuad(mesh, first, first + 1, first + 2, first + 3);
}

void RendererBase::addBand(MetricCoord center, const CoordList& path, float halfWidth, float depth, Color color) {
    Mesh& mesh = m_drawing.meshAt({depth, m_stage});
    const auto first = quint32(mesh.vertices.size());
    for (const MetricCoord point : path) {
        // On a circle the direction from the centre is square to the path, so neighbouring quads
        // share their corners and the band has no gaps at its joints.
        const MetricCoord outwards = point.minus(center).normalizedVector();
        for (const float side : {-1.0f, 1.0f}) {
            mesh.vertices.push_back({.position = point.add(outwards.multiply(side * halfWidth)),
                                     .push = outwards.multiply(side),
                                     .side = {0, side},
                                     .halfSize = {MeshVertex::ENDLESS, halfWidth},
                                     .minimumRadius = HAIRLINE_RADIUS,
                                     .color = toBytes(color)});
        }
    }
    // Every point added an inner and an outer vertex, so 3 points give 6 vertices and 2 quads. A
    // single point gives no quad.
    for (quint32 inner = first; inner + 3 < mesh.vertices.size(); inner += 2)
        addQuad(mesh, inner, inner + 1, inner + 3, inner + 2);
}

void RendererBase::addFill(const Triangulation& fill, float depth, Color color) {
    Mesh& mesh = m_drawing.meshAt({depth, m_stage});
    const auto first = quint32(mesh.vertices.size());
    // The default half size is endless, so the shader meets no edge inside the fill.
    for (const MetricCoord point : fill.points)
        mesh.vertices.push_back({.position = point, .color = toBytes(color)});
    for (const quint32 index : fill.triangles)
        mesh.triangles.push_back(first + index);
}

// Each point becomes an opaque vertex half a pixel inside the rim and a transparent one half a pixel outside. Strokes
// thinner than a pixel have no room for that; they stop shrinking and turn paler.
void RendererBase::addOutline(const FilledOutline& outline, const QTransform& placement, float depth, Color color) {
    // The determinant is the factor for areas, so its root is the one for lengths; mirroring makes
    // it negative.
    const auto scale = float(std::sqrt(std::abs(placement.determinant())));
    // Besides zero, this rejects infinite, NaN and vanishingly small scales, by which the push
    // could not be divided.
    if (!std::isnormal(scale))
        return;

    Mesh& mesh = m_drawing.meshAt({depth, m_stage});
    const auto first = quint32(mesh.vertices.size());
    // Directions turn and mirror with the glyph but must not be moved with it.
    const QTransform turn(placement.m11(), placement.m12(), placement.m21(), placement.m22(), 0, 0);
    const float halfThickness = outline.halfThickness * scale;
    const auto bytes = toBytes(color);
    for (size_t index = 0; index < outline.fill.points.size(); ++index) {
        MeshVertex outer{.position = mapped(placement, outline.fill.points[index]),
                         .push = mapped(turn, outline.outwards[index]).multiply(0.5f / scale),
                         .halfSize = {MeshVertex::ENDLESS, halfThickness}};
        MeshVertex inner = outer;
        inner.push = outer.push.multiply(-1);
        // The limit is the mean stroke width in millimetres: a half thickness of 0.05 at scale 2
        // gives 0.2.
        inner.pushLimit = 2 * halfThickness;
        // `outer` keeps the default colour, which is fully transparent, so the edge fades between
        // the two.
        inner.color = bytes;
        mesh.vertices.insert(mesh.vertices.end(), {inner, outer});
    }
    for (const quint32 index : outline.fill.triangles)
        mesh.triangles.push_back(first + 2 * index);
    for (const auto& [from, to] : outline.rim)
        addQuad(mesh, first + 2 * from, first + 2 * from + 1, first + 2 * to + 1, first + 2 * to);
}

} // namespace lumetra
