/*
 * Checks drawn shapes, texts and measurements, for the most part against tables of points that
 * must and must not be hit. samples() builds fresh elements on each call, because tests move and
 * turn them in place; samplesWithText() adds a text. expectHits asks an element about a sample's
 * points after passing them through a function that repeats the element's moves on plain
 * coordinates. Store, layers and settings come from ModelServices.
 */
#include "model/ModelServices.h"
#include "model/elements/Arc.h"
#include "model/elements/Circle.h"
#include "model/elements/MeasurementObject.h"
#include "model/elements/Polygon.h"
#include "model/elements/Rectangle.h"
#include "model/elements/Text.h"
#include "model/svg/ExporterConfig.h"
#include "support/Coords.h"

#include <functional>

namespace lumetra::test {
namespace {

constexpr PCBLayer TOP = PCBLayer::COPPER_TOP_0;
// Radius 5 around (5, 0). A positive angle runs counterclockwise, so the arc goes through (5, -5).
const Wire LOWER_HALF{MetricCoord{0, 0}, MetricCoord{10, 0}, 180};
const CoordList CORNERS{{0, 10}, {20, 10}, {20, 0}, {0, 0}};

struct Sample {
    ElementPtr element;
    CoordList hits;
    CoordList misses;
    ContainerRectangle box;
};

std::vector<Sample> samples() {
    using std::make_shared;
    // The arc with -270 runs clockwise round the origin and skips the quarter where (3.5, 3.5)
    // lies. An angle of 0 is a straight line, and equal ends make a dot of radius 0.5. The
    // circle's ring spans 4.5 to 5.5 from (1, 0), so x = 5.6 is 4.6 away and hits while 5.4
    // misses. The boxes of the filled rectangle and the polygon leave out the line width, though
    // hits count it.
    return {
        {make_shared<Arc>(LOWER_HALF, 1, TOP), {{5, -5}, {0.3f, 0.3f}}, {{5, 5}, {5, -2}}, {-0.5, 10.5, -5.5, 0.5}},
        {make_shared<Arc>(Wire{MetricCoord{5, 0}, MetricCoord{0, 5}, -270}, 1, TOP),
         {{-5, 0}, {0, -5.4f}},
         {{3.5f, 3.5f}},
         {-5.5, 5.5, -5.5, 5.5}},
        {make_shared<Arc>(Wire{MetricCoord{0, 0}, MetricCoord{9, 0}, 0}, 1, TOP),
         {{4, 0.4f}},
         {{4, 0.6f}},
         {-0.5, 9.5, -0.5, 0.5}},
        {make_shared<Arc>(Wire{MetricCoord{2, 2}, MetricCoord{2, 2}, 90}, 1, TOP),
         {{2, 2.4f}},
         {{2, 2.6f}},
         {1.5, 2.5, 1.5, 2.5}},
        {make_shared<FilledArc>(LOWER_HALF, 1, TOP), {{5, -2}, {5, 0.4f}}, {{5, 0.6f}}, {-0.5, 10.5, -5.5, 0.5}},
        {make_shared<Circle>(MetricCoord{1, 0}, 5, 1, TOP),
         {{5.6f, 0}, {1, 5.4f}},
         {{5.4f, 0}, {1, 5.6f}, {1, 0}},
         {-4.5, 6.5, -5.5, 5.5}},
        {make_shared<FilledCircle>(MetricCoord{1, 0}, 5, 1, TOP),
         {{1, 0}, {1, 5.4f}},
         {{1, 5.6f}},
         {-4.5, 6.5, -5.5, 5.5}},
        {make_shared<Rectangle>(CORNERS, 1, TOP), {{10, 0.4f}, {-0.3f, 5}}, {{10, 5}}, {-0.5, 20.5, -0.5, 10.5}},
        {make_shared<FilledRectangle>(CORNERS, 1, TOP), {{10, 5}, {-0.3f, 5}}, {{-0.6f, 5}}, {0, 20, 0, 10}},
        {make_shared<Polygon>(CoordList{{0, 0}, {10, 0}, {10, 10}}, 1, TOP),
         {{8, 2}, {5, 5.3f}, {5, -0.3f}},
         {{2, 8}, {5, -0.6f}},
         {0, 10, 0, 10}},
    };
}

std::vector<Sample> samplesWithText() {
    std::vector<Sample> all = samples();
    // Turned by 90 the text runs upwards from (1, 1) with its letters to the left, so (2, 5) is
    // under the baseline and (0, 0) before the start. No box is given, which is why FitTheirBoxes
    // uses samples().
    all.push_back({std::make_shared<Text>(MetricCoord{1, 1}, 90, 2, "HHH", false, TOP), {{0, 5}}, {{2, 5}, {0, 0}}});
    return all;
}

void expectHits(const Sample& sample, const std::function<MetricCoord(MetricCoord)>& place) {
    SCOPED_TRACE(sample.element->className());
    for (const MetricCoord point : sample.hits) {
        EXPECT_TRUE(sample.element->contains(place(point))) << point.ToString();
        // Misses are not checked against the hit box, as it may be larger than the shape.
        EXPECT_TRUE(sample.element->hitBox()->Contains(place(point))) << point.ToString();
    }
    for (const MetricCoord point : sample.misses)
        EXPECT_FALSE(sample.element->contains(place(point))) << point.ToString();
}

class DrawnShapes : public testing::Test, protected ModelServices {};

TEST_F(DrawnShapes, FitTheirBoxes) {
    for (const auto& [element, hits, misses, box] : samples()) {
        EXPECT_THAT(element->containerRectangle(), Spans(box.left(), box.right(), box.bottom(), box.top()))
            << element->className();
    }
}

TEST_F(DrawnShapes, AreHitWhereTheyAreDrawnHoweverTheyAreMovedMirroredAndTurned) {
    const MetricCoord pivot{3, -2};
    for (const Sample& sample : samplesWithText()) {
        PCBElement& element = *sample.element;
        std::function<MetricCoord(MetricCoord)> place = std::identity();
        const auto expectAfter = [&](auto step) {
            // Copying the previous place into the closure chains the steps, so a point goes
            // through them in the order the element did. Capturing place by reference would make
            // it call itself without end.
            place = [step, before = place](MetricCoord point) { return step(before(point)); };
            expectHits(sample, place);
        };
        expectHits(sample, place);
        element.rotate(pivot, 40);
        expectAfter([&](MetricCoord point) { return point.rotateAroundCenterPoint(pivot, 40); });
        element.mirrorHorizontal(pivot);
        expectAfter([&](MetricCoord point) { return point.mirrorHorizontal(pivot.x); });
        element.moveWithOffset(pivot);
        expectAfter([&](MetricCoord point) { return point.add(pivot); });
        element.mirrorVertical(pivot);
        expectAfter([&](MetricCoord point) { return point.mirrorVertical(pivot.y); });

        // Read before snapToGrid, since the distance to the raster is gone once the element has
        // snapped.
        const MetricCoord snap = element.getRelevantCoordForSnapping()->offsetToRaster();
        element.snapToGrid();
        expectAfter([&](MetricCoord point) { return point.add(snap); });
    }
}

TEST_F(DrawnShapes, AreFoundByTheStoreAfterAMoveUnlessTheirLayerIsHidden) {
    for (const Sample& sample : samplesWithText()) {
        SCOPED_TRACE(sample.element->className());
        store.clearElements(true);
        layers.setVisible(TOP, false);
        store.AddElement(sample.element);
        // Moved after being added and while hidden, so the store has to follow the move. 100 is
        // far beyond the samples' extent, so the old place cannot give the hit.
        sample.element->moveWithOffset({100, 0});
        const MetricCoord point = sample.hits.front().add({100, 0});
        EXPECT_THAT(store.getElementsAt(point), testing::IsEmpty());
        layers.setVisible(TOP, true);
        EXPECT_THAT(store.getElementsAt(point), testing::ElementsAre(sample.element));
    }
}

TEST_F(DrawnShapes, GiveSvgOnlyForExportedLayers) {
    const QString line = R"(stroke-linecap="round" stroke-linejoin="round"/>)";
    // Coordinates are shifted by (1, 2). The first arc has the flags 1 0 for more than half a turn
    // and a negative angle, the half circle 0 1. The filled circle has no stroke, so its radius is
    // 5 + 0.8 / 2 = 5.4. The rectangles' outlines repeat the first corner to close.
    const std::pair<ElementPtr, QString> cases[] = {
        {std::make_shared<Arc>(Wire{MetricCoord{5, 0}, MetricCoord{0, 5}, -270}, 1, TOP),
         R"(<path d="M6 2 A5 5 0 1 0 1 7" stroke="#000000" stroke-width="1" stroke-linecap="round" fill="none"/>)"},
        {std::make_shared<FilledArc>(LOWER_HALF, 1, TOP),
         R"(<path d="M1 2 A5 5 0 0 1 11 2" stroke="#000000" stroke-width="1" style="fill:#000000")"
         R"( stroke-linecap="round" fill="none"/>)"
         R"(<polyline points="1,2 11,2 " style="fill:none; stroke:#000000; stroke-width:1" )" +
             line},
        {std::make_shared<Circle>(MetricCoord(), 5, 0.8f, TOP),
         R"(<circle cx="1" cy="2" r="5" style="fill:none" stroke="#000000" stroke-width="0.8"/>)"},
        {std::make_shared<FilledCircle>(MetricCoord(), 5, 0.8f, TOP),
         R"(<circle cx="1" cy="2" r="5.4" style="fill:#000000"/>)"},
        {std::make_shared<Rectangle>(CORNERS, 1, TOP),
         R"(<polyline points=" 1,12  21,12  21,2  1,2  1,12 " style="fill:none; stroke:#000000; stroke-width:1" )" +
             line},
        {std::make_shared<FilledRectangle>(CORNERS, 1, TOP),
         R"(<polyline points=" 1,12  21,12  21,2  1,2 " style="fill:#000000"/>)"
         R"(<polyline points=" 1,12  21,12  21,2  1,2  1,12 " style="fill:none; stroke:#000000; stroke-width:1" )" +
             line},
    };
    for (const auto& [element, svg] : cases)
        EXPECT_EQ(element->toSvg({1, 2}, {.activeLayers = {TOP}}), svg);
    for (const Sample& sample : samplesWithText())
        EXPECT_EQ(sample.element->toSvg({}, {.activeLayers = {PCBLayer::COPPER_BOTTOM_0}}), "");
}

TEST_F(DrawnShapes, AnArcThatIsStillBeingPlacedHasNoShape) {
    settings.setActiveLayer(TOP);
    const auto arc = FilledArc::createFromPrototype();
    // Just the start is set. Mirroring and snapping have to cope with the missing end, and without
    // it the arc has no hit, box or SVG.
    arc->wire.start = MetricCoord{1, 1};
    arc->mirrorVertical({});
    arc->snapToGrid();
    EXPECT_EQ(arc->layer, TOP);
    EXPECT_FALSE(arc->contains({1, -1}));
    EXPECT_FALSE(arc->containerRectangle());
    EXPECT_EQ(arc->toSvg({}, {.activeLayers = {TOP}}), "");
}

TEST_F(DrawnShapes, ADraggedCornerKeepsARectangleRectangular) {
    // Dragging a corner by (5, -2) takes one neighbour along in x and the other in y: corner 0
    // goes to (5, 8), corner 1 to (20, 8) and corner 3 to (5, 0). Index 4 does not exist, so the
    // last row is unchanged.
    const CoordList dragged[] = {{{5, 8}, {20, 8}, {20, 0}, {5, 0}},
                                 {{0, 8}, {25, 8}, {25, 0}, {0, 0}},
                                 {{0, 10}, {25, 10}, {25, -2}, {0, -2}},
                                 {{5, 10}, {20, 10}, {20, -2}, {5, -2}},
                                 CORNERS};
    for (const float angle : {0.0f, 90.0f, 215.0f}) {
        for (int corner = 0; corner <= 4; ++corner) {
            Rectangle rectangle(CORNERS, 1, TOP);
            rectangle.rotate({}, angle);
            // Turned with the rectangle, the offset stays (5, -2) in the rectangle's own frame, so
            // one table serves the three angles.
            rectangle.modifyBreakPointWithOffset(corner, MetricCoord{5, -2}.rotateAroundCenterPoint({}, angle));
            rectangle.rotate({}, -angle);
            EXPECT_THAT(rectangle.coordList, HasPoints(dragged[corner])) << corner << " at " << angle;
        }
    }

    FilledRectangle rectangle(CORNERS, 1, TOP);
    EXPECT_EQ(rectangle.getBreakPointAtCoord({19.8f, 0.1f}), 2);
    // Unlike a track, a rectangle gets no new point at the middle of a side.
    EXPECT_FALSE(rectangle.getBreakPointAtCoord({10, 10}));
    EXPECT_EQ(rectangle.coordList, CORNERS);
}

TEST_F(DrawnShapes, ARectangleWithoutHeightCanBePulledOpenAgain) {
    // The side between corners 1 and 2 has no length and so no direction of its own; the drag must
    // still open it to a height of 5.
    Rectangle flat({{0, 0}, {20, 0}, {20, 0}, {0, 0}}, 1, TOP);
    flat.modifyBreakPointWithOffset(1, {1, 5});
    EXPECT_THAT(flat.coordList, HasPoints({{0, 5}, {21, 5}, {21, 0}, {0, 0}}));
}

TEST_F(DrawnShapes, APolygonStaysClosedWhileItsPointsAreDragged) {
    Polygon polygon({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 1, TOP);
    // The equal first and last points move together. The first drag gives (-2, 0) twice, the
    // second inserts the middle (4, 0) and pulls it to (4, -3). Index 4 is then the last point,
    // and the first follows it to (-2, 1).
    polygon.modifyBreakPointWithOffset(*polygon.getBreakPointAtCoord({0.1f, 0}), {-2, 0});
    polygon.modifyBreakPointWithOffset(*polygon.getBreakPointAtCoord({4, 0.1f}), {0, -3});
    polygon.modifyBreakPointWithOffset(4, {0, 1});
    EXPECT_THAT(polygon.coordList, HasPoints({{-2, 1}, {4, -3}, {10, 0}, {10, 10}, {-2, 1}}));
}

TEST_F(DrawnShapes, SimplifyingAPolygonDropsNeedlessPointsAndClosesIt) {
    // An open list gets its first point added at the end, but two points stay as they are. The
    // flag is true where the number of points differs: the second row loses (5, 0) and gains (0,
    // 0), so it is false.
    const std::tuple<CoordList, CoordList, bool> cases[] = {
        {{{0, 0}, {5, 0}, {9, 0}, {9, 0}, {9, 9}, {0, 0}}, {{0, 0}, {9, 0}, {9, 9}, {0, 0}}, true},
        {{{0, 0}, {5, 0}, {9, 0}, {9, 9}}, {{0, 0}, {9, 0}, {9, 9}, {0, 0}}, false},
        {{{0, 0}, {9, 0}, {0, 0}, {0, 9}}, {{0, 0}, {9, 0}, {0, 0}, {0, 9}, {0, 0}}, true},
        {{{0, 0}, {9, 0}}, {{0, 0}, {9, 0}}, false}};
    for (const auto& [points, simplified, changed] : cases) {
        Polygon polygon(points, 1, TOP);
        EXPECT_EQ(polygon.simplify(), changed);
        EXPECT_EQ(polygon.coordList, simplified);
    }
}

TEST_F(DrawnShapes, AMeasurementMovesAsAWholeButIsNeitherHitNorExported) {
    settings.setRasterSize(1);
    const auto measurement = MeasurementObject::createFromPrototype();
    measurement->startCoord = MetricCoord{0.3f, 0.2f};
    measurement->arrowEndCoord = MetricCoord{10.3f, 3.2f};
    // The start (0.3, 0.2) snaps to (0, 0) and takes the arrow end to (10, 3), which a turn by 90
    // brings to (-3, 10).
    measurement->snapToGrid();
    measurement->rotate({}, 90);
    EXPECT_THAT(measurement->arrowEndCoord, IsAt(-3, 10));
    EXPECT_FALSE(measurement->endCoord);

    // Shown first, so that a hidden layer cannot be the reason for the missing hit.
    layers.setVisible(PCBLayer::INFO, true);
    EXPECT_FALSE(measurement->contains({}));
    EXPECT_FALSE(measurement->containerRectangle());
    EXPECT_EQ(measurement->toSvg({}, {.activeLayers = {PCBLayer::INFO}}), "");
}

TEST_F(DrawnShapes, ATextIsMeasuredByItsLettersWithoutBeingDrawn) {
    Text text({10, 20}, 0, 2, "H", false, TOP);
    Text twin({10.000001f, 20}, 0.000001f, 2, "H", false, TOP);
    EXPECT_TRUE(text.areAllParamsTheSame(twin));
    for (const auto& change : std::initializer_list<std::function<void(Text&)>>{
             [](Text& other) { other.textString = "h"; }, [](Text& other) { other.mirrored = true; },
             [](Text& other) { other.layer = PCBLayer::SILKSCREEN_TOP; },
             [](Text& other) { other.textSize = 2.001f; }}) {
        Text other = twin;
        change(other);
        EXPECT_FALSE(text.areAllParamsTheSame(other));
    }
    // The size, height and turn conversions keep double precision.
    EXPECT_DOUBLE_EQ(Text::translateTextSize(0.1), 0.106);
    EXPECT_DOUBLE_EQ(Text::translateYPosition(2, 1.5), -2.27);
    EXPECT_DOUBLE_EQ(Text::translateRotationAngle(90.5), -90.5);
    const ContainerRectangle standing = *text.containerRectangle();
    // The box moves down by the text size of 2. The copy is measured at the earlier place, so it
    // does not take this alignment over.
    text.textAlignmentOption = Text::Alignment::TopLeft;
    EXPECT_THAT(text.containerRectangle(),
                Spans(standing.left(), standing.right(), standing.bottom() - 2, standing.top() - 2));
    EXPECT_EQ(text.CreateCopy(true)->containerRectangle(), standing);

    text.textString = " ";
    EXPECT_FALSE(text.containerRectangle());
}

} // namespace
} // namespace lumetra::test
