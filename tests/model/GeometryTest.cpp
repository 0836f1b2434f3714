/*
 * Checks the geometry helpers on small figures whose results can be worked out by hand: points,
 * angles, rectangles, segments, polygons and circles. The y axis points up and a positive rotation
 * turns counter-clockwise, whereas the sweep angles at the end run clockwise. Some helpers take no
 * settings argument but follow the PcbEditorSettings object that is alive, so the tests that use
 * them create one first and keep it until they are done.
 */
#include "model/elements/Track.h"
#include "model/geometry/CoordListHelper.h"
#include "model/geometry/GeometricHelper.h"
#include "model/geometry/MathLogic.h"
#include "model/geometry/PCBUnitHelper.h"
#include "model/geometry/SegmentGeometricHelper.h"
#include "model/store/PcbEditorSettings.h"
#include "support/Coords.h"

namespace lumetra::test {
namespace {

using namespace GeometricHelper;

// With a raster of 0.5, the value 1.25 is 2.5 steps, a tie that goes to 2 steps and gives 1, while
// 1.26 is 2.52 steps and gives 1.5. The negated y shows that both signs round alike.
TEST(MetricCoord, SnapsTiesToTheEvenMultiple) {
    const std::tuple<float, float, float> cases[] = {{0.5f, 0.25f, 0},   {0.5f, 0.75f, 1},   {0.5f, 1.25f, 1},
                                                     {0.5f, -0.75f, -1}, {0.5f, -1.25f, -1}, {0.5f, 1.26f, 1.5f},
                                                     {1.27f, 2, 2.54f},  {1.27f, 0.635f, 0}, {1.27f, 1.905f, 2.54f}};
    for (const auto& [raster, value, snapped] : cases)
        EXPECT_THAT((MetricCoord{value, -value}.toRaster(raster)), IsAt(snapped, -snapped)) << value;

    PcbEditorSettings settings;
    settings.setRasterSize(0.5f);
    // The list moves as a whole: the 0.2 that brings {0.3, 0.3} onto the grid is added to the
    // other point too, which ends at 1.6, off the grid, so the shape is kept.
    EXPECT_THAT(CoordListHelper::snapToGrid({{0.3f, 0.3f}, {1.4f, 0.3f}}), HasPoints({{0.5f, 0.5f}, {1.6f, 0.5f}}));
}

TEST(MetricCoord, TurnsCounterClockwiseAndMirrors) {
    const MetricCoord point{3, 5};
    // The point lies {2, 1} from the centre; a quarter turn makes that {-1, 2}, which gives {0,
    // 6}.
    EXPECT_THAT(point.rotateAroundCenterPoint({1, 4}, 90), IsAt(0, 6));
    EXPECT_EQ(point.rotateAroundCenterPoint({}, 0.0001f), point);
    EXPECT_THAT(point.mirrorVertical(1), IsAt(3, -3));
    EXPECT_THAT(point.mirrorHorizontal(1), IsAt(-1, 5));

    // Full turns come out as 360 rather than 0; only an angle of 0 itself stays 0.
    for (const auto& [angle, normal] :
         {std::pair{0.f, 0.f}, {360, 360}, {720, 360}, {-360, 360}, {-90, 270}, {450, 90}})
        EXPECT_EQ(MathLogic::NormalizeAngleInDegree(angle), normal) << angle;
}

TEST(MetricCoord, MeasuresItsSideOfALine) {
    // x = 7 lies past the end point at 4, so the distance is to the endless line and not to the
    // segment. Its sign tells the side.
    for (const float y : {2.0f, -1.0f, 0.0f}) {
        const MetricCoord point{7, y};
        EXPECT_FLOAT_EQ(point.getSignedDistanceFromLineDefinedByTwoPoints({0, 0}, {4, 0}), y);
        EXPECT_THAT(point.getNormalVectorLineDefinedByTwoPoints({0, 0}, {4, 0}), IsAt(0, y));
    }
    EXPECT_NEAR((MetricCoord{2, 0}.calculateAngleInDegreeWithScalarProduct({-1, 1})), 135, 0.001);
    // The tolerance is wide because the arc cosine is steep near 1: a rounding error of 0.00000006
    // there already gives 0.02 degrees.
    EXPECT_NEAR((MetricCoord{2, 3}.calculateAngleInDegreeWithScalarProduct({2, 3})), 0, 0.05);
}

TEST(MetricCoord, WritesTheCoordinateWordsOfTheFactoryFiles) {
    // Four decimals without a point, padded to seven digits not counting the sign: -0.5 becomes
    // -0005000. A value that rounds to zero loses its minus sign, and the Excellon form has three
    // decimals and six digits.
    EXPECT_EQ((MetricCoord{-0.5f, 100}.getAsGerberString()), "X-0005000Y1000000");
    EXPECT_EQ((MetricCoord{12.34567f, -0.00001f}.getAsGerberString(true)), "I0123457J0000000");
    EXPECT_EQ((MetricCoord{12.5f, -1.5f}.getAsExcellonString()), "X012500Y-001500");
}

TEST(PCBUnitHelper, FollowsTheUnitSystem) {
    using namespace PCBUnitHelper;
    PcbEditorSettings settings;
    EXPECT_EQ(getFormattedValue(1, true, true), "1.000 mm");
    EXPECT_EQ(getFormattedValueForInputFields(0.5f), "0.50");
    EXPECT_EQ(getInputAsMetricValue(100), 100);

    // The same calls now convert: 0.5 mm is 19.685 mil, shown as 19.7, and an input of 100 is read
    // as mil and returned as 2.54 mm.
    settings.setActiveUnitSystem(UnitSystem::IMPERIAL_MIL);
    EXPECT_EQ(getFormattedValue(1, false, true), "39.4mil");
    EXPECT_EQ(getFormattedValueForInputFields(0.5f), "19.7");
    EXPECT_FLOAT_EQ(getInputAsMetricValue(100), 2.54f);
}

TEST(ContainerRectangle, OrdersItsCornersAndCountsEdgesOnlyForOverlap) {
    const ContainerRectangle box({3, 1}, {1, 4});
    EXPECT_THAT(box, Spans(1, 3, 1, 4));
    // Scaling keeps the centre {2, 2.5}, so the 2 by 3 box grows to 4 by 6 around it.
    EXPECT_THAT(box.scale(2), Spans(0, 4, -0.5, 5.5));
    EXPECT_THAT(box.combineWith({{5, 0}, 2}), Spans(1, 6, -1, 4));
    // Width would allow 12 / 2 = 6 and height 12 / 3 = 4; the smaller factor fits both.
    EXPECT_FLOAT_EQ(box.calculateScaleForBox(12, 12), 4);
    EXPECT_EQ(ContainerRectangle::FromJson(box.ToJson()), box);

    EXPECT_TRUE(box.Contains({2, 2}));
    // A point on the edge is not contained, and a box sharing an edge with its surroundings is not
    // inside them, yet a shared edge is enough to overlap.
    EXPECT_FALSE(box.Contains({1, 2}));
    EXPECT_TRUE(box.isInside(box.grow(0.1f)));
    EXPECT_FALSE(box.isInside({1, 9, 0, 9}));
    EXPECT_TRUE(box.doesOverlap({3, 9, 0, 9}));
    EXPECT_FALSE(box.doesOverlap({0, 9, 4.1f, 9}));
}

TEST(Segments, FindTheClosestPoint) {
    using SegmentGeometricHelper::getClosestPoint;
    EXPECT_THAT(getClosestPoint({5, 5}, {0, 0}, {10, 0}), IsAt(5, 0));
    EXPECT_THAT(getClosestPoint({-3, 4}, {0, 0}, {10, 0}), IsAt(0, 0));
    EXPECT_THAT(getClosestPoint({13, 4}, {0, 0}, {10, 0}), IsAt(10, 0));
    // Both ends coincide, so there is no direction to project on, and the distance to that point,
    // 3 across and 4 up, is expected.
    EXPECT_EQ(SegmentGeometricHelper::getDistanceToSegment({4, 5}, {1, 1}, {1, 1}), 5);

    Track wire;
    EXPECT_THAT(wire.getClosestPointOnClosestWire({3, 3}), IsAt(0, 0)) << "a route needs two points";
    wire.schematicCoordList = {{0, 0}, {10, 0}, {10, 10}};
    EXPECT_THAT(wire.getClosestPointOnClosestWire({3, 2}), IsAt(3, 0));
    EXPECT_THAT(wire.getClosestPointOnClosestWire({12, 7}), IsAt(10, 7));
    EXPECT_THAT(wire.getClosestPointOnClosestWire({14, -3}), IsAt(10, 0));
}

TEST(Segments, IntersectWhereTheyCrossTouchOrOverlap) {
    const LinePrimitive segment{{0, 0}, {2, 2}};
    // The fifth and sixth cases are a parallel line and one that would meet the segment's
    // extension at {2.5, 2.5}. The last has no length and counts as no intersection although it
    // lies on the segment.
    const std::pair<LinePrimitive, bool> cases[] = {
        {{{0, 2}, {2, 0}}, true},  {{{2, 2}, {5, 0}}, true},  {{{1, 1}, {3, 3}}, true}, {{{3, 3}, {4, 4}}, false},
        {{{0, 1}, {2, 3}}, false}, {{{0, 5}, {5, 0}}, false}, {{{1, 1}, {1, 1}}, false}};
    for (const auto& [other, expected] : cases) {
        EXPECT_EQ(segment.interSectsWith(other), expected) << other.Start.ToString();
        EXPECT_EQ(other.interSectsWith(segment), expected) << other.Start.ToString();
    }
}

TEST(GeometricHelper, JudgesOutlines) {
    const CoordList notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}, {0, 0}};
    EXPECT_TRUE(IsPointInPolygon({0.5f, 2}, notched));
    EXPECT_FALSE(IsPointInPolygon({2, 2}, notched));
    EXPECT_FALSE(IsPointInPolygon({}, {}));
    EXPECT_TRUE(isPolygonSimple(notched));
    EXPECT_FALSE(isPolygonSimple(CoordList{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}));

    EXPECT_TRUE(needSimplify({0, 0}, {1, 0}, {2, 0}));
    // The three points are in line, but the path turns back at the middle one, so dropping it
    // would lose the stretch out to {1, 0}.
    EXPECT_FALSE(needSimplify({0, 0}, {1, 0}, {0, 0}));
    EXPECT_THAT(GetOrderedCoordsForRect({{0, 0}, {2, 1}, {0, 1}, {2, 0}}), HasPoints({{0, 1}, {2, 1}, {2, 0}, {0, 0}}));
}

TEST(GeometricHelper, ConstructsBendsAndArrows) {
    // The bend ends the straight part, which is the longer side less the shorter: 10 - 4 = 6.
    // Equal sides leave no straight part, so the bend falls on the start.
    EXPECT_THAT(calculateTrackMiddlePoint({0, 0}, {10, 4}), IsAt(6, 0));
    EXPECT_THAT(calculateTrackMiddlePoint({0, 0}, {4, -10}), IsAt(0, -6));
    EXPECT_THAT(calculateTrackMiddlePoint({0, 0}, {-3, 3}), IsAt(0, 0));

    // The tip sits on the first point. The base lies 2 behind it, and at 45 degrees reaches 2 to
    // either side.
    const TrianglePrimitive head = getArrowHeadTriangle({1, 1}, {9, 1}, 2, 45);
    EXPECT_THAT((CoordList{head.P0, head.P1, head.P2}), HasPoints({{3, -1}, {1, 1}, {3, 3}}));
    EXPECT_THAT(getLineCoordListByEndPoints({0, 0}, {10, 0}, 7, 1),
                testing::ElementsAre(Vector3{1, 0, 7}, Vector3{9, 0, 7}));
}

TEST(GeometricHelper, ConstructsCircles) {
    // The negative zero matters because atan2 gives -180 for it, where 180 is wanted. A point on
    // the centre has no direction and gives 0.
    const std::pair<MetricCoord, float> angles[] = {{{1, 1}, 45},   {{-1, 1}, 135}, {{-1, -0.0f}, 180},
                                                    {{0, -1}, 270}, {{1, -1}, 315}, {{0, 0}, 0}};
    for (const auto& [point, angle] : angles)
        EXPECT_NEAR(getAngleForCirclePointInDegree({}, point), angle, 0.001);

    const CircleDataHolder circle = CreateCircleFromThreePoint({6, 2}, {4, 6}, {1, -3});
    EXPECT_THAT(circle.Center, IsAt(1, 2));
    EXPECT_FLOAT_EQ(circle.Radius, 5);

    // Touching circles give their point once, and a circle lying within the other gives none.
    EXPECT_THAT(FindCircleCircleIntersections({0, 0}, 1, {2, 0}, 1), HasPoints({{1, 0}}));
    EXPECT_THAT(FindCircleCircleIntersections({0, 0}, 5, {6, 0}, 5), HasPoints({{3, -4}, {3, 4}}));
    EXPECT_THAT(FindCircleCircleIntersections({0, 0}, 5, {1, 0}, 1), testing::IsEmpty());
    // The result is the top of a quarter arc over the chord: radius 1.4142 around {1, -1} reaches
    // y = 0.4142. The pivot only decides the side.
    EXPECT_THAT(getStickyPointForArcPivot({0, 0}, {2, 0}, {1, 3}), IsAt(1, 0.4142));
    EXPECT_THAT(getStickyPointForArcPivot({0, 0}, {2, 0}, {1, -3}), IsAt(1, -0.4142));

    // Sweeps turn clockwise, so a positive span gives a negative angle.
    const std::tuple<float, float, float> sweeps[] = {{30, 30, 360}, {10, 100, -90}, {100, 10, -270}, {350, 10, -20}};
    // Equal angles mean a full circle, not an empty sweep. From 350 to 10 the span passes zero and
    // is 20, hence -20.
    for (const auto& [start, stop, sweep] : sweeps)
        EXPECT_FLOAT_EQ(calculateSweepAngleInDegree(start, stop), sweep) << start << " " << stop;
}

} // namespace
} // namespace lumetra::test
