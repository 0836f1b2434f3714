/*
 * Draws elements in a bare BoardView and compares single pixels, or whole pictures, with what the
 * model says should be there. SetUp starts the program, shows the view and fits the board into it;
 * the tests then change the element store and grab the window. Colours are looked up at board
 * coordinates, so the camera must not move between a grab and the lookups in it. Some tests
 * compare two grabs for equality instead, which catches leftovers that no sampled point would hit.
 */
#include "editor/camera/CameraController.h"
#include "model/elements/Arc.h"
#include "model/elements/Board.h"
#include "model/elements/Circle.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/elements/MeasurementObject.h"
#include "model/elements/Pad.h"
#include "model/elements/Polygon.h"
#include "model/elements/Rectangle.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "model/geometry/GeometricHelper.h"
#include "model/layers/LayerManager.h"
#include "model/store/PCBElementsHolder.h"
#include "support/BoardScreenTest.h"
#include "view/render/BoardColors.h"
#include "view/render/BoardCover.h"
#include "view/render/EditorCanvas.h"

namespace lumetra::test {
namespace {

using BoardColors::SURFACE;
using testing::Not;

constexpr PCBLayer TOP = PCBLayer::COPPER_TOP_0;
constexpr PCBLayer BOTTOM = PCBLayer::COPPER_BOTTOM_0;
constexpr PCBLayer SILK = PCBLayer::SILKSCREEN_TOP;

class BoardPicture : public BoardScreenTest {
protected:
    // The camera is fitted last, once the view is there, so that the coordinates used in the tests
    // lie inside the picture.
    void SetUp() override {
        start();
        // Only the frame is left of the raster, so that bare board has one colour.
        PcbEditorSettings::Instance().setRasterSize(100);
        showQml("import Lumetra.View; BoardView { objectName: 'boardView' }");
        CameraUtil::jumpToBoardCenterAndZoomToFit();
    }

    static PCBElementsHolder& store() { return PCBElementsHolder::Instance(); }

    // Hands back the concrete type while the store holds the same object, so a test can go on
    // changing what is already on show.
    template <typename T, typename... Args>
    static std::shared_ptr<T> add(Args... args) {
        auto element = std::make_shared<T>(args...);
        store().AddElement(element);
        return element;
    }

    // The copper reaches 3 from the centre and the hole 1. For a pad at 40, 20 the point 42, 20 is
    // therefore copper and 40, 20 is the hole.
    static std::shared_ptr<Pad> addPad(MetricCoord position, ShapeType type = ShapeType::Rounded) {
        const PositionableBasicShape copper(BOTTOM, 6, 6, type);
        return add<Pad>(position, 0.0f, false, BOTTOM, Hole(2), copper, copper, copper);
    }

    // The track gets no coordinates of its own, only its two pins, and these are set before it
    // enters the store. Its layer is the top copper, yet the tests expect it in the colour of the
    // net layer.
    static void addWire(const PinSelectionHolder& from, const PinSelectionHolder& to) {
        const auto wire = std::make_shared<Track>(1.0f, TOP);
        wire->connectedPin1 = from;
        wire->connectedPin2 = to;
        store().AddElement(wire);
    }

    // Points in `covered` must show the layer's colour and those in `bare` the board's surface.
    // Bare points lie close to the shape, so that one drawn too large or with the wrong corners
    // fails.
    struct Sample {
        const char* kind;
        ElementPtr element;
        PCBLayer layer;
        CoordList covered;
        CoordList bare;
    };

    // The elements stand apart, so that none covers the sample points of another.
    // AfterEveryChangeLooksAsIfDrawnFromNothing picks them by index (0 is the track, 9 the filled
    // circle), so a new kind belongs at the end.
    static std::vector<Sample> addOneOfEachKind() {
        const auto box = [](float x, float y) { return CoordList{{x, y}, {x + 10, y}, {x + 10, y + 8}, {x, y + 8}}; };
        // Turned by 90 degrees, the 8 by 3 copper is 3 wide and 8 high. At an offset of 1.3, 3.8
        // the rectangular pad is covered, while the rounded one is bare because its corner is cut
        // off.
        const auto smd = [](MetricCoord position, ShapeType type) {
            return add<SMDPad>(position, 90.0f, TOP, PositionableBasicShape(TOP, 8, 3, type));
        };
        // Points are chosen by distance from the outline. The track is 2 wide with round joints:
        // 12.6, 3.4 lies 0.85 from its corner and is covered, 12.9, 3.1 lies 1.27 away and is
        // bare. The octagonal pad's covered point is 3.07 from its centre, just outside a circle
        // of radius 3. A circle of radius 4 and width 1 covers distances from 3.5 to 4.5. The arcs
        // have radius 5, and a positive angle runs counterclockwise: the first passes over 9, 25,
        // the clockwise one under 25, 19.
        return {
            {"track",
             add<Track>(CoordList{{4, 4}, {12, 4}, {12, 12}}, 2.0f, TOP),
             TOP,
             {{8, 4.8}, {3.2, 4}, {12.6, 3.4}},
             {{8, 5.2}, {3.1, 3.1}, {12.9, 3.1}}},
            // A plated pad has copper on both sides, and the top one is in front.
            {"round pad", addPad({22, 8}), TOP, {{24.8, 8}}, {{24.4, 10.4}}},
            {"octagonal pad", addPad({32, 8}, ShapeType::Octagonal), TOP, {{34.85, 9.15}}, {{34.4, 10.4}}},
            {"square pad", addPad({42, 8}, ShapeType::Rectangular), TOP, {{44.8, 10.8}}, {{45.2, 8}}},
            {"turned SMD pad", smd({52, 8}, ShapeType::Rectangular), TOP, {{53.3, 11.8}}, {{54, 8}}},
            {"oblong SMD pad", smd({60, 8}, ShapeType::Rounded), TOP, {{60, 11.8}}, {{61.3, 11.8}}},
            {"arc",
             add<Arc>(Wire{{{14, 20}}, {{4, 20}}, 180}, 1.0f, SILK),
             SILK,
             {{9, 25.3}, {4, 19.7}},
             {{9, 22}, {9, 15}}},
            {"clockwise filled arc",
             add<FilledArc>(Wire{{{30, 24}}, {{20, 24}}, -180}, 1.0f, TOP),
             TOP,
             {{25, 22}, {25, 24.3}, {25, 18.7}},
             {{25, 26}}},
            {"circle", add<Circle>(MetricCoord{40, 22}, 4.0f, 1.0f, BOTTOM), BOTTOM, {{44.3, 22}}, {{43.3, 22}}},
            {"filled circle",
             add<FilledCircle>(MetricCoord{52, 22}, 4.0f, 1.0f, SILK),
             SILK,
             {{52, 22}, {56.3, 22}},
             {{56.7, 22}}},
            {"circle of radius 0", add<Circle>(MetricCoord{62, 22}, 0.0f, 2.0f, TOP), TOP, {{62, 22}}, {{63.2, 22}}},
            {"rectangle", add<Rectangle>(box(4, 34), 1.0f, SILK), SILK, {{4, 38}, {9, 42}}, {{9, 38}}},
            {"filled rectangle", add<FilledRectangle>(box(20, 34), 1.0f, BOTTOM), BOTTOM, {{25, 38}}, {{31, 38}}},
            {"concave polygon",
             add<Polygon>(CoordList{{36, 34}, {46, 34}, {46, 42}, {41, 37}, {36, 42}}, 0.2f, TOP),
             TOP,
             {{37, 39}, {45, 39}},
             {{41, 40}}},
            {"polygon without area",
             add<Polygon>(CoordList{{52, 34}, {56, 38}, {60, 42}}, 1.0f, BOTTOM),
             BOTTOM,
             {{54, 36}},
             {{58, 36}}},
        };
    }

    void expectColor(const QImage& picture, const CoordList& points, Color color) const {
        for (const MetricCoord point : points)
            EXPECT_THAT(colorAt(picture, point), Shows(color)) << "at " << point.ToString().toStdString();
    }
};

TEST_F(BoardPicture, ShowsEachKindInItsLayersColourUntilTheLayerIsHidden) {
    const auto samples = addOneOfEachKind();
    // Drawing must only read the store, so the count is compared again after the first grab.
    const size_t elementCount = store().elementList().size();
    QImage picture = ui().screenshot("board-kinds");
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.kind);
        expectColor(picture, sample.covered, sample.layer.color());
        expectColor(picture, sample.bare, SURFACE);
    }
    // Half a unit beyond the left and the upper edge of the board, the ground around it begins.
    expectColor(picture, {{-0.5, 25}, {40, 50.5}}, BoardColors::GROUND);
    EXPECT_EQ(store().elementList().size(), elementCount);

    for (const PCBLayer layer : {TOP, BOTTOM, SILK})
        LayerManager::Instance().setVisible(layer, false);
    picture = ui().grab();
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.kind);
        expectColor(picture, sample.covered, SURFACE);
    }
    // The hole belongs to the drilling layer, so it stays when the copper around it is hidden.
    EXPECT_THAT(colorAt(picture, {22, 8}), Shows(PCBLayer::DRILLING.color()));
}

TEST_F(BoardPicture, DepthDecidesWhatIsInFrontAndASelectionComesForward) {
    add<Track>(CoordList{{10, 20}, {50, 20}}, 3.0f, TOP);
    const auto below = add<Track>(CoordList{{20, 10}, {20, 40}}, 3.0f, BOTTOM);
    const auto pad = addPad({40, 20});
    // The two tracks cross at 20, 20, and the upper copper wins although the lower track was added
    // later.
    expectColor(ui().grab(), {{20, 20}, {42, 20}}, TOP.color());
    EXPECT_THAT(colorAt({40, 20}), Shows(PCBLayer::DRILLING.color()));

    below->setSelected(true);
    pad->setSelected(true);
    const QImage picture = ui().grab();
    // Selecting the lower track brings it in front of the upper one at the crossing.
    expectColor(picture, {{20, 20}}, BOTTOM.selectedColor());
    // The pad's top copper.
    expectColor(picture, {{42, 20}}, TOP.selectedColor());
    // A selected track carries marks: its end at 20, 10 keeps the plain layer colour, and its
    // middle at 20, 25 has the breakpoint colour.
    expectColor(picture, {{20, 10}}, BOTTOM.color());
    expectColor(picture, {{20, 25}}, PCBColorPalette::getColorOfBreakpoint(BOTTOM.color()));

    // The pad is still selected here, so the orange of a selected connection takes precedence over
    // the selection colour.
    pad->setConnectionSelected(true);
    EXPECT_THAT(colorAt({42, 20}), Shows(PCBColorPalette::PcbOrange));
}

TEST_F(BoardPicture, AfterEveryChangeLooksAsIfDrawnFromNothing) {
    const auto samples = addOneOfEachKind();
    const auto element = [&](size_t index) { return samples[index].element; };
    const auto group = std::make_shared<ElementGroup>();
    // The steps build on each other and their order matters. The circle is grouped before it is
    // moved inside the group, and the group is exploded after that. Clearing comes last because
    // the steps before it need the elements.
    const std::vector<std::function<void()>> changes{
        [&] {
            element(1)->moveWithOffset({48, 32});
        },
        [&] { element(0)->setLayer(SILK); },
        [&] { store().RemoveElement(element(2)); },
        [&] {
            store().replaceElement(element(3), std::make_shared<Circle>(MetricCoord{70, 8}, 3.0f, 1.0f, TOP));
        },
        [&] {
            group->addAllElements({element(4), element(8)});
            store().AddElement(group);
        },
        [&] {
            element(8)->moveWithOffset({0, 3});
        },
        [&] { group->explode(); },
        [&] { element(9)->setSelected(true); },
        [&] { PcbEditorSettings::Instance().setActiveUnitSystem(UnitSystem::IMPERIAL_MIL); },
        [&] { PcbEditorSettings::Instance().setRasterSize(2); },
        [&] { Board::Instance().setSize(60, 40); },
        [&] { store().clearElements(true); },
    };
    for (size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        const QImage updated = ui().grab();
        // A new view has nothing kept from earlier frames, so it draws the whole model afresh. If
        // the old view missed a change, the two pictures differ in at least one pixel.
        showQml("import Lumetra.View; BoardView { objectName: 'boardView' }");
        EXPECT_TRUE(updated == ui().grab()) << "after change " << step;
    }
}

TEST_F(BoardPicture, TextCoversExactlyTheOutlinesThatAreExported) {
    const auto text = add<Text>(MetricCoord{70, 40}, 20.0f, 14.0f, QString("R8g&"), true, SILK);
    // The expected ink comes from the exported outlines themselves, so picture and export are
    // checked against each other without a reference image.
    const std::vector<RegionBlock> regions = text->layout().outlines();
    const auto isInk = [&](MetricCoord point) {
        return std::ranges::any_of(regions, [&](const RegionBlock& region) {
            return GeometricHelper::IsPointInPolygon(point, region.contours.front());
        });
    };

    const QImage picture = ui().screenshot("board-text");
    int inkPoints = 0;
    for (float x = 10; x < 79; x += 0.7f) {
        for (float y = 10; y < 49; y += 0.7f) {
            // Four points 0.15 around the middle tell whether an edge passes close by. If the five
            // disagree, the pixel may be a blend of ink and surface, so it is left out; 0 means
            // bare board and 5 means ink.
            const CoordList around{
                {x - 0.15f, y - 0.15f}, {x + 0.15f, y - 0.15f}, {x, y}, {x - 0.15f, y + 0.15f}, {x + 0.15f, y + 0.15f}};
            const auto inked = std::ranges::count_if(around, isInk);
            if (inked == 0 || inked == std::ssize(around))
                expectColor(picture, {{x, y}}, inked ? SILK.color() : SURFACE);
            inkPoints += inked == std::ssize(around);
        }
    }
    // Without this minimum, a text without outlines and without ink would pass as well.
    EXPECT_GT(inkPoints, 100);
}

TEST_F(BoardPicture, RubberWireFollowsItsPads) {
    const auto from = addPad({10, 20});
    const auto to = addPad({50, 20});
    addWire(PinSelectionHolder(*from), PinSelectionHolder(*to));
    EXPECT_THAT(colorAt({30, 20}), Shows(PCBLayer::NET.color()));

    // The move takes the second pad from 50, 20 to 10, 40. The middle of the wire goes from 30, 20
    // to 10, 30, and nothing may remain at the old place.
    to->moveWithOffset({-40, 20});
    EXPECT_THAT(colorAt({30, 20}), Shows(SURFACE));
    EXPECT_THAT(colorAt({10, 30}), Shows(PCBLayer::NET.color()));
}

// Both wires end at the junction, but the line is expected straight between the two pads, through
// 40, 20. Nothing may be drawn towards the junction's own position: 10, 10 lies on the way to it
// from the first pad.
TEST_F(BoardPicture, AJunctionJoinsThePadsOfItsCircuitAndHasNoPlaceOfItsOwn) {
    const auto junction = add<Junction>(MetricCoord{5, 5}, Pin(0));
    for (const MetricCoord position : CoordList{{20, 20}, {60, 20}}) {
        const auto pad = addPad(position);
        const auto part = std::make_shared<ElementGroup>();
        part->schSymbol = Symbol(1, {Pin(1, "A", {}, 2.5f, 0.1f, 0)}, {}, ContainerRectangle(-5, 5, -1, 1));
        part->addElement(pad);
        // The pad takes its pin from the part, and this must happen before addWire() below, which
        // names the wire's end by part and pin.
        pad->pin = part->schSymbol->pins.front();
        store().AddElement(part);
        addWire(PinSelectionHolder(part.get(), pad->pin), PinSelectionHolder(*junction));
    }
    const QImage picture = ui().grab();
    expectColor(picture, {{40, 20}}, PCBLayer::NET.color());
    expectColor(picture, {{10, 10}, {30, 10}}, SURFACE);
}

TEST_F(BoardPicture, ShowsWhatTheToolsPutOverTheDesignAndDropsItAgain) {
    // Taken before anything is added, this is the picture that clearing must bring back exactly.
    const QImage empty = ui().grab();
    store().addToTemporaryList(std::make_shared<Track>(CoordList{{5, 5}, {15, 5}, {20, 10}}, 2.0f, TOP));
    store().addToTemporaryList(std::make_shared<Arc>(Wire{{{40, 5}}, {{28, 5}}, 150}, 0.8f, BOTTOM));
    store().addToTemporaryList(std::make_shared<Circle>(MetricCoord{52, 10}, 6.0f, 0.8f, SILK));
    store().addToTemporaryList(std::make_shared<MeasurementObject>(
        MetricCoord{5, 20}, MetricCoord{25, 20}, MetricCoord{5, 24}, MetricCoord{25, 24}, 2.0f, 0.3f, SILK));
    store().ruler = {{{40, 30}}, {{70, 30}}, Ruler::State::TWO_CROSSES_PLACED, true};
    store().refreshChrossHair({30, 40}, true, false);
    store().refreshSelectionRectangle(ContainerRectangle(62, 76, 4, 16));

    const QImage picture = ui().screenshot("board-overlays");
    expectColor(picture, {{15, 5}}, TOP.color());
    // Temporary elements look selected. The track's corner at 15, 5 keeps the layer colour as a
    // mark, while a point between the marks has the selection colour.
    expectColor(picture, {{7.5, 5}}, TOP.selectedColor());
    expectColor(picture, {{40, 5}}, BOTTOM.selectedColor());
    // The point is 0.3 from the circle's centre, far inside its outline, so the colour comes from
    // an annotation and not from the circle.
    expectColor(picture, {{52.3, 10}}, BoardColors::ANNOTATION);
    expectColor(picture, {{15, 24}}, PCBColorPalette::PcbCrossHairDeepOrange);
    // Here it is enough that something is drawn: on the track, on the ruler, on the cross hair's
    // horizontal line far from its centre, and on the lower edge of the selection rectangle.
    for (const MetricCoord onLine : CoordList{{7.5, 5}, {50, 30}, {2, 40}, {70, 4}})
        EXPECT_THAT(colorAt(picture, onLine), Not(Shows(SURFACE))) << onLine.ToString().toStdString();

    store().clearElements(true);
    EXPECT_TRUE(ui().grab() == empty);
}

TEST_F(BoardPicture, CoverShowsTheWholeBoardWithoutSelectionWhereverTheCameraIs) {
    add<FilledRectangle>(CoordList{{0, 0}, {40, 0}, {40, 25}, {0, 25}}, 0.2f, TOP)->setSelected(true);
    store().addToTemporaryList(std::make_shared<FilledCircle>(MetricCoord{60, 37}, 8.0f, 1.0f, SILK));
    // The camera looks far away from the board, so the cover cannot simply be a copy of what the
    // view shows.
    CameraController::Instance().lookAt({500, 500}, 2);

    std::optional<QImage> cover;
    // The picture arrives through a callback, possibly later, so the test waits until the optional
    // is filled.
    BoardCover::capture(boardView(), &boardView(), [&](const QImage& image) { cover = image; });
    ASSERT_TRUE(waitUntil([&] { return cover.has_value(); }));
    ASSERT_EQ(cover->size(), BoardCover::SIZE);
    // The rectangle is selected, yet the cover must show it in the plain layer colour.
    EXPECT_THAT(cover->pixelColor(200, 375), Shows(TOP.color()));
    EXPECT_THAT(cover->pixelColor(600, 125), Shows(SURFACE));
    EXPECT_THAT(cover->pixelColor(1, 1), Shows(BoardColors::GROUND));
    // The view still looks at 500, 500, so the capture has not left the camera somewhere else.
    EXPECT_THAT(colorAt({500, 500}), Shows(BoardColors::GROUND));
}

TEST_F(BoardPicture, GridOverlayMovesItsLinesButNotItsBackground) {
    showQml(R"(import Lumetra.View; Item {
        BoardView { objectName: "boardView"; anchors.fill: parent }
        GridOverlay { anchors.fill: parent; boardSizeX: 40; rasterSize: 10; startX: 3; showSub: true }
    })");
    const QImage picture = ui().grab();
    // Lines start at 3 and repeat every 10, which puts one at 13. The sub line lies halfway to the
    // next, at 18, with half the brightness.
    expectColor(picture, {{13, 12}}, {0, 1, 0, 1});
    expectColor(picture, {{18, 12}}, {0, 0.5f, 0, 1});
    // The background starts at 0 in spite of the shifted lines: 1 lies left of the first line and
    // is already black, and 10 would hold a line only without the shift.
    expectColor(picture, {{1, 10}, {10, 12}}, {0, 0, 0, 1});
    // The board size of 40 ends the background, which would reach 43 if it moved along with the
    // lines.
    expectColor(picture, {{42, 12}}, SURFACE);
}

} // namespace
} // namespace lumetra::test
