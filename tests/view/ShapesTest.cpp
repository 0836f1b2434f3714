/*
 * Draws shapes into a list of parts and checks the vertices and triangles that result, without
 * putting anything on a screen. The box around all vertices shows where a shape lies, whatever its
 * number of corners.
 */
#include "support/Printers.h"
#include "view/render/mesh/ShapeRenderer.h"

namespace lumetra::test {
namespace {

/// The corners of the box that holds every vertex of the drawing.
ContainerRectangle boundsOf(const Drawing& drawing) {
    CoordList points;
    for (const Drawing::Part& part : drawing.parts) {
        for (const MeshVertex& vertex : part.mesh.vertices)
            points.push_back(vertex.position);
    }
    return ContainerRectangle::createContainerRectangleFromVertexArray(points).value_or(ContainerRectangle());
}

TEST(Shapes, AHalfDiscBulgesTowardsItsAngle) {
    struct Case {
        float angle;
        MetricCoord lowerLeft;
        MetricCoord upperRight;
    };
    // The size 2 is the diameter, so the radius is 1. At 90 degrees the arc points up, and the box
    // runs from -1 to 1 across but only from 0 to 1 in height.
    for (const Case& shape : {Case{90, {-1, 0}, {1, 1}}, Case{0, {0, -1}, {1, 1}}, Case{180, {-1, -1}, {0, 1}},
                              Case{-90, {-1, -1}, {1, 0}}}) {
        Drawing drawing;
        ShapeRenderer(drawing).renderHalfCircle({0, 0}, 2, 5, {1, 0, 0, 1}, shape.angle);
        ASSERT_EQ(drawing.parts.size(), 1);
        EXPECT_EQ(drawing.parts[0].order.depth, 5);
        EXPECT_FALSE(drawing.parts[0].mesh.triangles.empty());
        const ContainerRectangle bounds = boundsOf(drawing);
        EXPECT_NEAR(bounds.left(), shape.lowerLeft.x, 1e-4) << shape.angle;
        EXPECT_NEAR(bounds.bottom(), shape.lowerLeft.y, 1e-4) << shape.angle;
        EXPECT_NEAR(bounds.right(), shape.upperRight.x, 1e-4) << shape.angle;
        EXPECT_NEAR(bounds.top(), shape.upperRight.y, 1e-4) << shape.angle;
    }
}

TEST(Shapes, ATetragonIsFilledOnlyWhenItEnclosesSomething) {
    Drawing drawing;
    ShapeRenderer shapes(drawing);
    shapes.renderTetragon({0, 0}, {4, 0}, {4, 2}, {0, 2}, 1, {0, 1, 0, 1});
    ASSERT_EQ(drawing.parts.size(), 1);
    const Mesh& mesh = drawing.parts[0].mesh;
    EXPECT_EQ(mesh.triangles.size() % 3, 0);
    // Three indices make a triangle, and a tetragon needs at least two triangles.
    EXPECT_GE(mesh.triangles.size(), 6);
    EXPECT_NEAR(boundsOf(drawing).right(), 4, 1e-4);

    const size_t filled = mesh.triangles.size();
    // All four corners lie on one line, so no triangle may be added to the part.
    shapes.renderTetragon({0, 0}, {1, 1}, {2, 2}, {3, 3}, 1, {0, 1, 0, 1});
    EXPECT_EQ(drawing.parts[0].mesh.triangles.size(), filled);
}

} // namespace
} // namespace lumetra::test
