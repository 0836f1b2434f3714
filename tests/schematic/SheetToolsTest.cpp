/*
 * Tests the sheet's tools from the outside: selecting, dragging, key commands, placing parts and
 * wiring by touch and by mouse. Input is fed in as taps, strokes and keys, and the tests then look
 * at the store, the routes and the kinds of snippet recorded. `hold` leaves the pointer down, so
 * the state in mid-drag can be checked before `release` or a cancel ends it. Several tests also
 * compare a description of the board before and after, or check that replaying the snippets gives
 * the same board.
 */
#include "SheetTest.h"
#include "editor/actions/DeleteAction.h"
#include "editor/groups/GroupUtility.h"
#include "editor/selection/Selector.h"
#include "editor/undo/UndoRedoManager.h"
#include "model/elements/WireRoute.h"
#include "schematic/tools/SchematicWireHelper.h"
#include "support/ClosedInWires.h"
#include "support/Wait.h"

namespace lumetra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum ActionType;

class SheetSelection : public SheetTest {};

TEST_F(SheetSelection, FollowsTapsBoxesAndCtrl) {
    const ElementPtr wire = drawWire({5, 0}, {15, 10});
    const ElementPtr onTop = place({0, 1});
    // The point lies on both `left` and the part placed over it, and the later one is taken.
    select({0, 0.5f});
    EXPECT_THAT(selected(), ElementsAre(onTop));
    // With Ctrl a tap toggles: the first adds `right`, the second takes `onTop` out again.
    sheet.tap({20, 11}, Qt::ControlModifier);
    sheet.tap({0, 0.5f}, Qt::ControlModifier);
    EXPECT_THAT(selected(), ElementsAre(right));

    // A box with Ctrl toggles as well, so `right` drops out while the other two come in. The wire
    // lies inside the box too, but boxes pick no wires.
    sheet.hold({{-9, -9}, {30, 30}}, Qt::ControlModifier);
    EXPECT_THAT(store.selectionContainerRectangle, Spans(-9, 30, -9, 30));
    sheet.release();
    EXPECT_THAT(selected(), ElementsAre(left, onTop));
    EXPECT_FALSE(store.selectionContainerRectangle);

    sheet.tap({5, 5});
    EXPECT_THAT(selected(), ElementsAre(wire));
    // A drag that begins on the selected wire opens a box instead of moving the wire. From (5, 5)
    // on it holds `right` alone.
    sheet.drag({{5, 5}, {30, 30}});
    EXPECT_THAT(selected(), ElementsAre(right));
    sheet.tap({40, 40});
    EXPECT_THAT(selected(), IsEmpty());

    EXPECT_FALSE(sheet.key(Qt::Key_A));
    sheet.key(Qt::Key_A, Qt::ShiftModifier);
    EXPECT_THAT(selected(), SizeIs(4));
    sheet.key(Qt::Key_Escape);
    EXPECT_THAT(selected(), IsEmpty());

    SchematicSelector::Instance().SelectAllItemsInContainerRectangle({{-9, -9}, {30, 30}});
    EXPECT_THAT(selected(), ElementsAre(left, right, onTop));
}

TEST_F(SheetSelection, DragMovesInGridStepsAndTakesTheWiresAlongInOneSnippet) {
    const ElementPtr wire = drawWire({5, 0}, {15, 10});
    tools.chooseTool(Schematic_Selection);
    newSnippets();
    sheet.drag({{0.4f, 1}, {9, 9}});
    EXPECT_THAT(positionOf(left), IsAt(0, 0)) << "it is not selected";

    sheet.tap({0.4f, 1});
    // The pointer ends 2.6 to the right of its start, which gives three grid steps. The detour
    // over (30, -7) leaves no trace, since the move is measured from the start.
    sheet.hold({{0.4f, 1}, {30, -7}, {3, 1}});
    EXPECT_THAT(routeOf(wire).front(), IsAt(8, 0));
    EXPECT_THAT(newSnippets(), IsEmpty());
    sheet.release();
    EXPECT_THAT(positionOf(left), IsAt(3, 0));
    ASSERT_THAT(newSnippets(), ElementsAre(COMMON));
    // The part and its wire share one snippet, so a single undo takes both back.
    EXPECT_THAT(history.snippets().back()->partials(), SizeIs(2));
}

TEST_F(SheetSelection, DragThatIsCancelledOrComesBackChangesNothing) {
    drawWire({5, 0}, {15, 10});
    // The wire tool is still active, so this pulls the upright leg from x = 5 to x = 9. Laid
    // afresh, the wire would lose that shape, and the comparison below would show it.
    sheet.drag({{5, 5}, {9, 5}});
    const QString before = describeBoard();
    newSnippets();

    select({0, 1});
    // It ends 0.2 from where it began, less than a grid step, so there is nothing to record.
    sheet.drag({{0, 1}, {30, 30}, {0.2f, 1}});
    sheet.hold({{0, 1}, {7, 7}});
    tools.pointerCancel();
    sheet.hold({{0, 1}, {7, 7}});
    tools.stop();
    EXPECT_EQ(describeBoard(), before);
    EXPECT_THAT(newSnippets(), IsEmpty());
}

TEST_F(SheetSelection, DragOutlastsARebuildOfTheDesign) {
    select({0, 1});
    sheet.hold({{0, 1}, {0, 4}});
    client.sync.drawer.rebuild();
    // The distance still counts from (0, 1), where the drag began before the rebuild: 6 - 1 = 5
    // steps.
    tools.pointerMove({0, 6});
    sheet.release();
    EXPECT_THAT(positionOf(left), IsAt(0, 5));
    EXPECT_THAT(selected(), SizeIs(1));
}

TEST_F(SheetSelection, KeysReanchorThePartsOwnWiresOnly) {
    const ElementPtr wire = drawWire({5, 0}, {15, 10});
    place({20, 30});
    const ElementPtr other = drawWire({25, 10}, {25, 30});
    // Pulled out by hand to x = 35, so that a fresh laying of this wire would be noticed.
    sheet.drag({{25, 20}, {35, 20}});
    const CoordList detour = routeOf(other);
    select({0, 1});
    newSnippets();

    // The wired pin starts at (5, 0). Up lifts it to (5, 1), H mirrors it across the part's centre
    // at (0, 1), V brings it back, and R turns it about that centre to (0, 6).
    const std::pair<Qt::Key, MetricCoord> steps[] = {
        {Qt::Key_Up, {5, 1}}, {Qt::Key_H, {-5, 1}}, {Qt::Key_V, {5, 1}}, {Qt::Key_R, {0, 6}}};
    for (const auto& [key, pin] : steps) {
        sheet.key(key);
        EXPECT_THAT(routeOf(wire).front(), IsAt(pin.x, pin.y));
        EXPECT_THAT(newSnippets(), ElementsAre(COMMON));
    }
    EXPECT_EQ(routeOf(other), detour);

    // Deleting the part takes its own wire along, so `other` is the one track left.
    sheet.key(Qt::Key_Delete);
    EXPECT_EQ(count(ElementKind::Track), 1);
}

/// A wall from (10, -20) to (10, 20), between the pins at (5, 0) and (15, 10): no bend or short detour clears it, but
/// a search goes round one of its ends.
class WallBetweenThePins : public SheetTest {
protected:
    explicit WallBetweenThePins(InputMode inputMode = InputMode::Touch) : SheetTest(inputMode) {}

    void placeWall() {
        tools.placePart(closedIn::wall({0, -20}, {0, 20}));
        sheet.tap({10, 0});
        tools.chooseTool(Schematic_Selection);
    }

    // Reads the second entry of the cost, which is above zero when the route meets a body. The
    // wall is given here as a rectangle without width, as x from 10 to 10 and y from -20 to 20.
    static bool crossesTheWall(const CoordList& route) {
        return std::get<1>(RouteObstacles{.bodies = {ContainerRectangle(10, 10, -20, 20)}}.costOf(route)) > 0;
    }
};

TEST_F(WallBetweenThePins, ADragsFramesLayTheWiresWithoutASearchAndTheReleaseRecordsTheSearchedRoute) {
    // Laid before the wall came.
    const ElementPtr wire = drawWire({5, 0}, {15, 10});
    placeWall();
    // Guards the setup: placing a part must not lay existing wires anew, or the checks below would
    // prove nothing.
    ASSERT_TRUE(crossesTheWall(routeOf(wire)));
    select({0, 1});
    newSnippets();
    sheet.hold({{0, 1}, {0, 2}, {0, 3}});
    EXPECT_THAT(routeOf(wire).front(), IsAt(5, 2));
    EXPECT_TRUE(crossesTheWall(routeOf(wire))) << "a live frame goes the way of least harm";
    EXPECT_THAT(newSnippets(), IsEmpty());

    sheet.release();
    // Copied, because routeOf returns a reference and the route is compared again after the
    // replay.
    const CoordList searched = routeOf(wire);
    EXPECT_THAT(searched.front(), IsAt(5, 2));
    EXPECT_THAT(searched.back(), IsAt(15, 10));
    EXPECT_FALSE(crossesTheWall(searched)) << "the release searches round the wall";
    ASSERT_THAT(newSnippets(), ElementsAre(COMMON));
    // What the snippet carries is what the board shows; the fixture's end checks a replay of all of them.
    EXPECT_TRUE(replayEqualsBoard());
    EXPECT_EQ(routeOf(wire), searched);
}

TEST_F(WallBetweenThePins, WhereTheDragRestsTheWiresAreSearchedForButNotYetRecorded) {
    const ElementPtr wire = drawWire({5, 0}, {15, 10});
    placeWall();
    select({0, 1});
    newSnippets();
    sheet.hold({{0, 1}, {0, 3}});
    ASSERT_TRUE(crossesTheWall(routeOf(wire)));
    // No input comes in while this waits; the pointer resting in place is what brings on the
    // search.
    ASSERT_TRUE(waitUntil([&] { return !crossesTheWall(routeOf(wire)); }));
    const CoordList searched = routeOf(wire);
    EXPECT_THAT(newSnippets(), IsEmpty());
    // Moving on lays it without a search again.
    tools.pointerMove({0, 4});
    EXPECT_TRUE(crossesTheWall(routeOf(wire)));
    // Back at the resting point, the release must arrive at the very route found there before.
    tools.pointerMove({0, 3});
    sheet.release();
    EXPECT_EQ(routeOf(wire), searched);
    EXPECT_THAT(newSnippets(), ElementsAre(COMMON));
}

class WallBetweenThePinsByMouse : public WallBetweenThePins {
protected:
    WallBetweenThePinsByMouse() : WallBetweenThePins(InputMode::Mouse) {}
};

TEST_F(WallBetweenThePinsByMouse, TheWireToolsRubberBandIsLaidWithoutASearchAndThePlacedWireWithOne) {
    placeWall();
    tools.chooseTool(Schematic_Connection);
    sheet.tap({5, 0});
    tools.pointerMove({15, 10});
    // The unfinished wire lives in the temporary list, outside the elements of the board, until
    // the second click.
    EXPECT_TRUE(crossesTheWall(store.temporaryElementList.at(0)->as<Track>()->schematicCoordList));
    sheet.tap({15, 10});
    const CoordList& placed = routeOf(store.elementList().back());
    EXPECT_FALSE(crossesTheWall(placed));
    EXPECT_THAT(placed.back(), IsAt(15, 10));
}

// The pins go with the group, and the wires on them before it, so that taking the step back brings the group back
// before the wires that hang on it.
TEST_F(SheetSelection, UngroupingAPartTakesItsWiresAlongAndUndoBringsThemBack) {
    drawWire({5, 0}, {15, 10});
    // What comes back is drawn last.
    const auto contents = [] {
        // Sorted, so that the comparison looks at what is on the board and not at its order.
        QStringList lines = describeBoard().split('\n');
        lines.sort();
        return lines;
    };
    const QStringList before = contents();
    Selector::Instance().AddToSelection(left);
    GroupUtility::ungroup();
    EXPECT_EQ(count(ElementKind::Track), 0);
    // `left` is broken up, so `right` is the one group that remains.
    EXPECT_EQ(count(ElementKind::ElementGroup), 1);

    ASSERT_TRUE(UndoRedoManager::undo());
    EXPECT_EQ(contents(), before);
    EXPECT_TRUE(replayEqualsBoard());
}

// A junction that is left with a single wire goes, and the wire's other end still follows its part.
TEST_F(SheetSelection, AWireThatHangsWhereAJunctionWasFollowsItsPart) {
    const ElementPtr wire = drawWire({5, 0}, {15, 10});
    // The middle of the first leg, from (5, 0) to (5, 10), is (5, 5). The tap splits the wire
    // there, and `wire` keeps the half at `left`.
    sheet.tap(routeOf(wire)[0].getMiddlePoint(routeOf(wire)[1]));
    ASSERT_EQ(count(ElementKind::Junction), 1);
    // The last track is the half split off. Without it the junction has one wire and goes too,
    // which leaves `wire` hanging at (5, 5).
    DeleteAction().ApplyForElementList({store.getLastElementByType(ElementKind::Track)});
    ASSERT_EQ(count(ElementKind::Junction), 0);
    const MetricCoord hanging = routeOf(wire).back();

    select({0, 1});
    sheet.key(Qt::Key_Up);
    EXPECT_THAT(routeOf(wire).front(), IsAt(5, 1));
    EXPECT_THAT(routeOf(wire).back(), IsAt(hanging.x, hanging.y));
}

TEST_F(SheetSelection, SkipsWhatCannotBeMovedOrCopied) {
    // A track that joins no pins, to be passed over when everything is selected and moved.
    commitEdit({creationOf(*newTrack({{1, 1}, {2, 2}}))});
    drawWire({5, 0}, {15, 10});
    sheet.tap({10, 10});
    const ElementPtr junction = store.getLastElementByType(ElementKind::Junction);

    sheet.key(Qt::Key_A, Qt::ControlModifier);
    sheet.drag({{0, 1}, {0, 3}});
    EXPECT_THAT(positionOf(junction), IsAt(10, 12));

    select({10.5f, 12.5f});
    ASSERT_THAT(selected(), ElementsAre(junction));
    sheet.tap({0, 3}, Qt::ControlModifier);
    // Both the junction and `left` are selected, but just the part is copied. The copy is the
    // third part on the sheet and becomes the selection.
    sheet.key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(count(ElementKind::Junction), 1);
    EXPECT_THAT(selected(), ElementsAre(store.getSchematicElements().at(2)));
}

TEST_F(SheetSelection, ReaderChangesNothing) {
    ProjectMeta project{.uuid = "project"};
    client.sync.projects.openProject(project);
    place({0, 0});
    drawWire({-5, 0}, {5, 0});
    const QString before = describeBoard();

    project.setCurrentAccess(AccessControll::READER);
    client.sync.projects.updateProject(project);
    // The wire tool was active, and losing the right to edit puts the selection tool back.
    EXPECT_EQ(schematic.settings.ActiveMode, Schematic_Selection);
    place({20, 10});
    drawWire({5, 0}, {-5, 0});
    select({0, 1});
    sheet.hold({{0, 1}, {5, 5}});
    // Checked before the release as well, since a drag normally moves parts while it is still
    // going on.
    EXPECT_EQ(describeBoard(), before);
    sheet.release();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_R, Qt::Key_M, Qt::Key_D, Qt::Key_Delete, Qt::Key_Z}) {
        sheet.key(key);
        sheet.key(key, Qt::ControlModifier);
    }
    EXPECT_EQ(describeBoard(), before);
}

class PartPlacement : public SheetTest {};

TEST_F(PartPlacement, EveryTapPlacesACopyWithItsOwnPinsAsOneStep) {
    tools.placePart(twoPinPart("C"));
    // Snaps to (0, 20), which puts pin 1, five to the right of the centre, at (5, 20).
    sheet.tap({0.3f, 19.6f});
    const ElementPtr first = store.elementList().back();
    // Turns the part in hand, not the one already placed. The next copy lands where the stroke
    // ends, at (10, 20), with its pin 1 above it at (10, 25).
    sheet.key(Qt::Key_R);
    sheet.drag({{0, 0}, {10, 20}});
    const ElementPtr second = store.elementList().back();
    ASSERT_TRUE(replayEqualsBoard());

    EXPECT_THAT(live<PCBElement>(first).getPinLocation(1), IsAt(5, 20));
    EXPECT_THAT(live<PCBElement>(second).getPinLocation(1), IsAt(10, 25));
    // Both copies come from the same part, yet a pin of the second must not be found on the first,
    // or wires could attach to the wrong one.
    const Pin pin = live<PCBElement>(second).schSymbol->pins[1];
    EXPECT_FALSE(live<PCBElement>(first).getConnectableElementForPin(pin));
    EXPECT_TRUE(live<PCBElement>(second).getConnectableElementForPin(pin));

    sheet.key(Qt::Key_Escape);
    EXPECT_THAT(store.temporaryElementList, IsEmpty());
    UndoRedoManager::undo();
    EXPECT_THAT(elements(), SizeIs(3));
}

TEST_F(PartPlacement, NeedsAPartAndIsImmediateInTheLayoutEditor) {
    tools.chooseTool(Schematic_Placement);
    sheet.tap({1, 1});
    EXPECT_EQ(client.toasts.lastText(), "No element selected");
    EXPECT_THAT(newSnippets(), IsEmpty());

    tools.stop();
    input.start();
    const auto part = twoPinPart();
    tools.placePart(part);
    // Here the part is on the board without a tap, as its pin can already be looked up.
    EXPECT_TRUE(live<PCBElement>(part).getConnectableElementForPin(part->schSymbol->pins[0]));
}

class WiringByTouch : public SheetTest {};

TEST_F(WiringByTouch, OneStrokeJoinsTwoPins) {
    tools.chooseTool(Schematic_Connection);
    // Both ends are a little off and are drawn to the pins at (5, 0) and (15, 10). While the
    // stroke is over the second pin, the store names its part; the release clears that.
    sheet.hold({{5.3f, 0.2f}, {9, 3}, {14.6f, 10}});
    EXPECT_EQ(store.selectedElementOfPin, right);
    sheet.release();
    EXPECT_THAT(newSnippets(), ElementsAre(CREATE));
    const Track& wire = live<Track>(store.elementList().back());
    EXPECT_THAT(wire.schematicCoordList, HasPoints({{5, 0}, {5, 10}, {15, 10}}));
    EXPECT_EQ(wire.connectedPin1->macroElement(), left);
    EXPECT_EQ(wire.connectedPin2->macroElement(), right);
    EXPECT_FALSE(store.selectedElementOfPin);

    // To the bare sheet, to a wire, from nowhere, and a tap on a wired pin.
    const CoordList idleStrokes[] = {{{-5, 0}, {-9, 9}}, {{-5, 0}, {5, 5}}, {{-9, 9}, {25, 10}}, {{5, 0.1f}}};
    for (const CoordList& stroke : idleStrokes)
        sheet.drag(stroke);
    EXPECT_THAT(newSnippets(), IsEmpty());
}

TEST_F(WiringByTouch, TapSplitsAWireAtAJunctionThatJoinsMorePins) {
    const ElementPtr wire = drawWire({5, 0}, {15, 10});
    newSnippets();
    // A stroke of about 0.2 counts as a tap, and the junction goes to the grid point (10, 10).
    sheet.drag({{9.8f, 10.1f}, {9.9f, 10.3f}});
    EXPECT_THAT(newSnippets(), ElementsAre(COMMON, CREATE));
    EXPECT_THAT(routeOf(wire), HasPoints({{5, 0}, {5, 10}, {10, 10}}));

    drawWire({10, 10}, {-5, 0});
    drawWire({25, 10}, {10, 10});
    // The junction now links the two pins of each part, four in all.
    EXPECT_THAT(store.getJunctionUnderCoordinate({10, 10})->getAllConnectablesOnCircuit(), SizeIs(4));
}

TEST_F(WiringByTouch, DraggedSectionMovesSidewaysAndKeepsItsPin) {
    const ElementPtr wire = drawWire({5, 0}, {15, 10});
    newSnippets();
    sheet.hold({{10, 10}, {10, 20}});
    tools.pointerCancel();
    EXPECT_THAT(routeOf(wire), HasPoints({{5, 0}, {5, 10}, {15, 10}}));

    // A level leg moves up and down only, so just the last y counts: the leg goes from 10 to 12. A
    // short leg at x = 15 is added to reach the pin, which stays at (15, 10).
    sheet.drag({{10, 10}, {3, 30}, {13, 12}});
    EXPECT_THAT(routeOf(wire), HasPoints({{5, 0}, {5, 12}, {15, 12}, {15, 10}}));
    EXPECT_THAT(newSnippets(), ElementsAre(COMMON));
}

class WiringByMouse : public SheetTest {
protected:
    WiringByMouse() : SheetTest(InputMode::Mouse) {}
};

TEST_F(WiringByMouse, ClicksFixBendsAndARightClickFlipsThem) {
    tools.chooseTool(Schematic_Connection);
    sheet.tap({5, 0});
    // Turns the bend round, so the wire runs level first. The choice holds for the next stretch
    // too: from (10, 5) it goes by (15, 5) to (15, 10).
    tools.rightClick({9, 3});
    sheet.tap({10.2f, 4.9f});
    sheet.tap({15, 10});
    EXPECT_THAT(routeOf(store.elementList().back()), HasPoints({{5, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 10}}));

    sheet.tap({-5, 0});
    sheet.tap({-9, 9});
    // Drops the second wire with its fixed bend, so the one snippet is that of the finished wire.
    sheet.key(Qt::Key_Escape);
    EXPECT_THAT(newSnippets(), ElementsAre(CREATE));
    EXPECT_THAT(store.temporaryElementList, IsEmpty());
}

TEST_F(WiringByMouse, BendsToThePinThatEndsItAroundThePartsAsThePreviewShows) {
    tools.chooseTool(Schematic_Connection);
    sheet.tap({5, 0});
    // Rising first, it would run through the second part and over its pin at (15, 10).
    const CoordList around{{5, 0}, {25, 0}, {25, 10}};
    tools.pointerMove({25, 10});
    EXPECT_THAT(store.temporaryElementList.at(0)->as<Track>()->schematicCoordList, HasPoints(around));
    sheet.tap({25, 10});
    EXPECT_THAT(routeOf(store.elementList().back()), HasPoints(around));
}

TEST_F(WiringByMouse, WireEndsOrStartsOnAnotherAtANewJunctionButOnAWiredPinWithout) {
    drawWire({5, 0}, {15, 10});
    drawWire({-5, 0}, {15, 10});
    EXPECT_EQ(count(ElementKind::Junction), 0);

    const QString before = describeBoard();
    // Ends on the first wire's upright leg at x = 5. The junction there joins the two halves of
    // that wire and the new one.
    drawWire({25, 10}, {5, 4});
    EXPECT_THAT(store.getJunctionUnderCoordinate({5, 4})->getConnectedWires(), SizeIs(3));
    UndoRedoManager::undo();
    EXPECT_EQ(describeBoard(), before);

    // The second wire keeps off the first one's legs: it rises only to (-5, 2) and then runs sideways.
    drawWire({10, 2}, {25, 10});
    EXPECT_THAT(store.getJunctionUnderCoordinate({10, 2})->getConnectedWires(), SizeIs(3));
}

TEST_F(WiringByMouse, ConnectsThePinsThatALegPassesOver) {
    tools.chooseTool(Schematic_Connection);
    // From (8, 5) the wire rises to y = 10 and runs level over the pins at x = 15 and x = 25. It
    // is cut at each of them, and the rest, from (25, 10) on, stays unfinished.
    for (const MetricCoord point : CoordList{{5, 0}, {8, 5}, {30, 10}})
        sheet.tap(point);

    std::vector<CoordList> ends;
    for (const ElementPtr& element : elements() | std::views::drop(2)) {
        const Track& wire = live<Track>(element);
        ends.push_back({wire.connectedPin1->getPinPosition().value(), wire.connectedPin2->getPinPosition().value()});
    }
    EXPECT_THAT(ends, ElementsAre(HasPoints({{5, 0}, {15, 10}}), HasPoints({{15, 10}, {25, 10}})));
    EXPECT_THAT(store.temporaryElementList.at(0)->as<Track>()->schematicCoordList.front(), IsAt(25, 10));

    using namespace SchematicWireHelper;
    EXPECT_THAT(getRelevantPins({5, 5}, {5, 0}, {9, 0}), SizeIs(2));
    EXPECT_EQ(
        sortPinsAccordingToDistanceFromPoint(getAffectedPinsBetweenTwoPoints({-9, 0}, {9, 0}), {}).at(0).pinNumber, 1);
}

TEST_F(WiringByMouse, WireIsDroppedWhenACollaboratorDeletesItsStart) {
    const ElementPtr wire = drawWire({5, 0}, {15, 10});
    sheet.tap({10, 10});
    // The new wire began at this junction, so the click on the pin finds no start to join. The two
    // tracks counted are the halves of the first wire.
    receive({deletionOf(*store.getJunctionUnderCoordinate({10, 10}))});
    sheet.tap({25, 10});
    EXPECT_EQ(count(ElementKind::Track), 2);
}

} // namespace
} // namespace lumetra::test
