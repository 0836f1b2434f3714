/*
 * Drives the editor's drawing tools through simulated pointer and key input and checks the
 * elements and snippets that result. The suite runs every test twice, as touch and as mouse; the
 * fixture hands the input mode to EditorTest, and a body asks GetParam() only where the two
 * differ. A typical test chooses a tool, draws through the editor helper, then reads the placed
 * element through live and the recorded edits through newSnippets. Because newSnippets is matched
 * against exact lists, a call also marks the point from which the next one counts.
 */
#include "editor/tools/MeasurementObjectPlacementBehaviour.h"
#include "model/elements/Arc.h"
#include "model/elements/Circle.h"
#include "model/elements/MeasurementObject.h"
#include "model/elements/Pad.h"
#include "model/elements/Polygon.h"
#include "model/elements/Rectangle.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "support/EditorTest.h"

namespace lumetra::test {
namespace {

using enum EditorMode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Tools : public EditorTest, public testing::WithParamInterface<InputMode> {
protected:
    Tools() : EditorTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(TouchAndMouse, Tools, testing::Values(InputMode::Touch, InputMode::Mouse));

TEST_P(Tools, EachPlacesItsKindOnTheActiveLayerWithTheValuesOfThePanel) {
    const std::tuple<EditorMode, ElementKind, CoordList> cases[] = {
        {TROUGHHOLE, ElementKind::Pad, {{1, 1}}},
        {SMDPAD, ElementKind::SMDPad, {{1, 1}}},
        {TEXT, ElementKind::Text, {{1, 1}}},
        {TRACK, ElementKind::Track, {{1, 1}, {5, 5}}},
        {POLYGON, ElementKind::Polygon, {{1, 1}, {5, 1}, {5, 5}}},
        {RECTANGLE, ElementKind::Rectangle, {{1, 1}, {5, 5}}},
        {FILLED_RECTANGLE, ElementKind::FilledRectangle, {{1, 1}, {5, 5}}},
        {CIRCLE, ElementKind::Circle, {{1, 1}, {5, 1}}},
        {FILLED_CIRCLE, ElementKind::FilledCircle, {{1, 1}, {5, 1}}},
        {ARC, ElementKind::Arc, {{1, 1}, {5, 1}, {3, 2}}},
        {FILLED_ARC, ElementKind::FilledArc, {{1, 1}, {5, 1}, {3, 2}}},
    };
    // Gives the width of a line-based element and the rotation of the others. The return type has
    // to be written out as a reference: a deduced one would be a plain float, and the assignment
    // to the reported element below needs the field itself. A kind added to the table must be one
    // or the other, since the second cast is used without a null check.
    const auto sizeOf = [](PCBElement& element) -> float& {
        auto* line = element.as<LineBasedObject>();
        return line ? line->width : element.as<PositionablePcbElement>()->rotation;
    };
    for (const auto& [mode, kind, points] : cases) {
        SCOPED_TRACE(int(mode));
        // The tool is chosen on the bottom layer and the layer changed afterwards, so the placed
        // element must take the layer that is active when it is drawn.
        settings.setActiveLayer(PCBLayer::COPPER_BOTTOM_0);
        input.chooseTool(mode);
        // A preview of the previous tool must be gone by now, so there is at most the one of the
        // new tool.
        EXPECT_THAT(store.temporaryElementList, SizeIs(testing::Le(1)));
        sizeOf(*input.reportedElement()) = 0.25f;
        settings.setActiveLayer(PCBLayer::COPPER_TOP_0);

        // The value is set once and drawn with twice, so it must outlast the first placement. Each
        // drawing records exactly one CREATE.
        for (int again = 0; again < 2; ++again) {
            const ElementPtr placed = editor.draw(mode, points);
            ASSERT_TRUE(placed);
            EXPECT_EQ(placed->kind(), kind);
            EXPECT_EQ(sizeOf(*placed), 0.25f);
            EXPECT_THAT(placed->getAffectedLayers(), ElementsAre(PCBLayer::COPPER_TOP_0));
            EXPECT_THAT(newSnippets(), ElementsAre(ActionType::CREATE));
        }
    }
    // Leaving for SELECT must clear away the last tool's preview as well as its cross hair.
    input.chooseTool(SELECT);
    EXPECT_THAT(store.temporaryElementList, IsEmpty());
    EXPECT_FALSE(store.crossHair.visible);
}

TEST_P(Tools, PointsSnapUnlessShiftIsHeld) {
    // The raster has whole steps here: 3.4 goes to 3 and 3.6 to 4, while with Shift the point
    // (8.4, 3.6) stays as it is.
    EXPECT_THAT(live<Pad>(editor.placePad({3.4f, 3.6f})).position, IsAt(3, 4));
    editor.tap({8.4f, 3.6f}, Qt::ShiftModifier);
    EXPECT_THAT(live<Pad>(elements().back()).position, IsAt(8.4, 3.6));
}

TEST_P(Tools, PadsNeedCopper) {
    settings.setActiveLayer(PCBLayer::SILKSCREEN_TOP);
    editor.useTool(SMDPAD);
    // The pointer is kept down because the cross hair has to be read in the middle of the press,
    // where it shows but reports the spot as not valid.
    editor.hold({{1, 1}});
    EXPECT_TRUE(store.crossHair.visible && !store.crossHair.valid);
    editor.release();
    EXPECT_THAT(elements(), IsEmpty());
    // Text is accepted on the same layer, so the refusal above belongs to the pad tool and not to
    // the layer.
    EXPECT_TRUE(editor.draw(TEXT, {{1, 1}}));
}

TEST_P(Tools, TrackRunsStraightAndThenDiagonally) {
    // From (4, 0) to (10, 2) is 6 across and 2 up. The diagonal part covers 2 by 2 at the end and
    // the straight part the other 4, which puts the bend at (8, 0). The tapped point (4, 0) then
    // lies on a straight run and is not kept.
    EXPECT_THAT(live<Track>(editor.drawTrack({{0, 0}, {4, 0}, {10, 2}, {10, 8}})).coordList,
                HasPoints({{0, 0}, {8, 0}, {10, 2}, {10, 8}}));
    // A step of 5 by 5 is diagonal throughout and needs no bend. The next track has no length, so
    // nothing is placed.
    EXPECT_THAT(live<Track>(editor.drawTrack({{20, 0}, {25, 5}})).coordList, HasPoints({{20, 0}, {25, 5}}));
    EXPECT_FALSE(editor.drawTrack({{30, 0}, {30, 0}}));
}

TEST_P(Tools, GrowingTrackIsSavedHoweverTheToolIsLeft) {
    const std::function<void()> ways[] = {
        [&] { input.chooseTool(TEXT); },
        [&] { editor.key(Qt::Key_Escape); },
        [&] { settings.setActiveMode(SELECT); },
        [&] { client.sync.guard.whenSafeToLeave(&input, [] {}); },
        [&] { input.stop(); },
    };
    // Each round grows a new track of two points and leaves it in another way. Nothing may be
    // recorded before leave(), and exactly one CREATE after it.
    for (const auto& leave : ways) {
        editor.useTool(TRACK);
        editor.tap({0, 0});
        editor.tap({5, 0});
        EXPECT_EQ(input.isApplyButtonVisible(), GetParam() == InputMode::Touch);
        EXPECT_THAT(newSnippets(), IsEmpty());
        leave();
        EXPECT_THAT(newSnippets(), ElementsAre(ActionType::CREATE));
        EXPECT_THAT(live<Track>(elements().back()).coordList, HasPoints({{0, 0}, {5, 0}}));
        EXPECT_FALSE(input.isApplyButtonVisible());
    }
}

TEST_P(Tools, AreaKeepsEveryCornerAndRefusesWhatCannotBeFilled) {
    // Five corners are stored as six points, because the first is repeated at the end to close the
    // outline.
    EXPECT_THAT(live<Polygon>(editor.draw(POLYGON, {{0, 0}, {8, 0}, {8, 8}, {4, 10}, {0, 8}})).coordList,
                HasPoints({{0, 0}, {8, 0}, {8, 8}, {4, 10}, {0, 8}, {0, 0}}));
    // The edge from (8, 0) to (0, 8) meets the closing edge from (9, 9) to (0, 0) at (4, 4).
    EXPECT_FALSE(editor.draw(POLYGON, {{0, 0}, {8, 0}, {0, 8}, {9, 9}})) << "crosses itself";
    EXPECT_FALSE(editor.draw(POLYGON, {{0, 0}, {4, 4}, {8, 8}})) << "has no area";
    // A single corner is no area either, so Apply reports false.
    editor.tap({0, 0});
    EXPECT_FALSE(input.Apply());
}

TEST_P(Tools, RectangleHasOneCornerOrderAndKeepsTheFirstCornerOfAFlatDrag) {
    // The stored order starts at low x and high y, whichever corners the drag joins.
    const CoordList corners{{2, 6}, {8, 6}, {8, 2}, {2, 2}};
    EXPECT_THAT(live<Rectangle>(editor.draw(RECTANGLE, {{8, 2}, {2, 6}})).coordList, HasPoints(corners));
    // Both points have y = 2, so there is no rectangle yet, but the preview stays and holds on to
    // (2, 2). The next drag therefore counts only for its end: (2, 2) and (8, 6) give the corners,
    // and (20, 20) is ignored.
    EXPECT_FALSE(editor.draw(RECTANGLE, {{2, 2}, {9, 2}}));
    EXPECT_THAT(store.temporaryElementList, SizeIs(1));
    EXPECT_THAT(live<Rectangle>(editor.draw(RECTANGLE, {{20, 20}, {8, 6}})).coordList, HasPoints(corners));
    EXPECT_THAT(store.temporaryElementList, IsEmpty());
}

TEST_P(Tools, CirclesAndArcsFollowThePointer) {
    // The second point is 3 across and 4 up from the centre, hence the radius of 5.
    const Circle& circle = live<Circle>(editor.draw(CIRCLE, {{10, 10}, {13, 14}}));
    EXPECT_THAT(circle.centerCoord, IsAt(10, 10));
    EXPECT_FLOAT_EQ(circle.radius, 5);

    // The third point sets how far the arc bends and need not lie on it: 5 away from a chord of 10
    // gives a quarter turn, whose arc rises only about 2.07. The sign depends on the side, and a
    // point on the chord gives a straight line.
    for (const auto& [y, angle] : {std::pair{5.f, -90.f}, {-5.f, 90.f}, {0.f, 0.f}}) {
        const Wire& wire = live<Arc>(editor.draw(ARC, {{0, 0}, {10, 0}, {3, y}})).wire;
        EXPECT_THAT(wire.start, IsAt(0, 0));
        EXPECT_THAT(wire.end, IsAt(10, 0));
        EXPECT_NEAR(wire.angle, angle, 0.001);
    }
}

TEST_P(Tools, ButtonFirstDropsAnArcInProgress) {
    editor.useTool(ARC);
    editor.tap({0, 0});
    // The first press on the button only gives up the arc, and the mode stays ARC. The second
    // press changes the tool.
    input.chooseTool(TEXT);
    EXPECT_EQ(settings.ActiveMode(), ARC);
    input.chooseTool(TEXT);
    EXPECT_EQ(input.ActiveBehaviour()->getRelatedButtonName(), "bt_text");
    EXPECT_THAT(elements(), IsEmpty());
}

TEST_P(Tools, CancelledPressPlacesNothing) {
    for (const EditorMode mode : {RECTANGLE, CIRCLE, ARC, POLYGON, TRACK}) {
        editor.useTool(mode);
        editor.hold({{1, 1}, {5, 5}});
        // The pointerUp that still follows a cancelled press must not complete the shape.
        input.pointerCancel();
        input.pointerUp({5, 5});
    }
    // Leaving the track tool saves a track in progress, so the check comes after the change to
    // SELECT, when a leftover would have shown up.
    editor.useTool(SELECT);
    EXPECT_THAT(elements(), IsEmpty());
}

TEST_P(Tools, RubberWireIsRecordedAndGoesWithItsPad) {
    const ElementPtr first = editor.placePad({0, 0});
    const ElementPtr second = editor.placePad({10, 0});
    // The outer points are 0.1 off the pad centres and must still link to the pads. The wire keeps
    // these links and no points of its own, which is why its coordList is empty.
    const ElementPtr wire = editor.draw(CONNECTION, {{0.1f, 0}, {5, 5}, {10, 0.1f}});
    ASSERT_TRUE(replayEqualsBoard());
    EXPECT_THAT(live<Track>(wire).coordList, IsEmpty());
    EXPECT_EQ(live<Track>(wire).connectedPin1->findConnectable()->uuid, first->uuid);
    EXPECT_EQ(live<Track>(wire).connectedPin2->findConnectable()->uuid, second->uuid);

    editor.select({{0, 0}});
    editor.key(Qt::Key_Delete);
    // Of two pads and a wire only the second pad remains, and a single undo brings back both the
    // pad and the wire.
    EXPECT_THAT(elements(), SizeIs(1));
    editor.undo();
    EXPECT_THAT(elements(), SizeIs(3));
}

TEST_P(Tools, RulerMeasuresBetweenTwoPoints) {
    editor.useTool(RULER);
    editor.drag({{1, 1}, {4, 5}});
    // On touch the drag alone sets both crosses, while for the mouse a tap at the end point
    // follows it.
    if (GetParam() == InputMode::Mouse)
        editor.tap({4, 5});
    EXPECT_EQ(store.ruler.crossState, Ruler::State::TWO_CROSSES_PLACED);
    EXPECT_THAT(store.ruler.startCross.centerCoord, IsAt(1, 1));
    EXPECT_THAT(store.ruler.endCross.centerCoord, IsAt(4, 5));
    // Pressing again after a complete measurement starts over, and no cross counts as placed while
    // the pointer is down.
    editor.hold({{9, 9}});
    EXPECT_EQ(store.ruler.crossState, Ruler::State::NO_CROSS_PLACED);
    editor.useTool(SELECT);
    EXPECT_FALSE(store.ruler.isActive);
}

TEST_P(Tools, OnlyTheLatestMeasurementStaysAndOnlyWhileItsToolRuns) {
    // Four taps make two measurements, of which the first has to go when the second is made.
    // Stopping the input removes the second too.
    input.ActivateBehaviour(std::make_unique<MeasurementObjectPlacementBehaviour>());
    for (const MetricCoord point : CoordList{{0, 0}, {5, 0}, {1, 1}, {1, 7}})
        editor.tap(point);
    ASSERT_THAT(elements(), SizeIs(1));
    EXPECT_THAT(live<MeasurementObject>(elements()[0]).endCoord, IsAt(1, 7));
    EXPECT_EQ(live<MeasurementObject>(elements()[0]).layer, PCBLayer::INFO);
    input.stop();
    EXPECT_THAT(elements(), IsEmpty());
}

} // namespace
} // namespace lumetra::test
