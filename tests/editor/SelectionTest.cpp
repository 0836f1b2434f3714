/*
 * Checks how elements are selected and dragged in the select tool: by tap, band, key, group and
 * long touch, also while a collaborator changes the same elements. The fixture places two pads and
 * a track, and the tests then act through the editor helper and read the selector, the store and
 * the recorded snippets. Elements can be replaced by new objects during an undo or a rebuild, so
 * tests look them up with live instead of reading the old pointers. Two further parts cover the
 * highlighting of connected pads and the hit tests of single shapes.
 */
#include "editor/groups/GroupUtility.h"
#include "editor/selection/CollidableShape.h"
#include "editor/selection/ConnectionSelector.h"
#include "editor/tools/SelectionTouchBehaviour.h"
#include "model/elements/Pad.h"
#include "model/elements/Track.h"
#include "support/EditorTest.h"

namespace lumetra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Selecting : public EditorTest {
protected:
    // The members below are initialised before this body runs, so the pads and the track already
    // exist when SELECT is chosen. Calling newSnippets() here discards their CREATE records and
    // leaves each test with its own edits only.
    Selecting() {
        editor.useTool(EditorMode::SELECT);
        newSnippets();
    }

    ElementPtr left = editor.placePad({0, 0});
    ElementPtr right = editor.placePad({10, 0});
    ElementPtr track = editor.drawTrack({{0, 10}, {10, 10}});
};

TEST_F(Selecting, ByTapAndBand) {
    // A plain tap replaces the selection, so left is dropped when right is tapped.
    editor.tap({0, 0});
    editor.tap({10, 0});
    EXPECT_THAT(selector.SelectedList(), ElementsAre(right));
    EXPECT_FALSE(left->isSelected());
    EXPECT_EQ(input.reportedElement(), right);
    EXPECT_THAT(input.contextToolbarPosition(), IsAt(10, 0));

    // With Control the band and the taps work on the existing selection. The band adds the track
    // by its end at (0, 10), left is added, and right, being selected already, is taken out. The
    // list keeps the order of adding.
    editor.drag({{-5, 12}, {1, 8}}, Qt::ControlModifier);
    editor.tap({0, 0}, Qt::ControlModifier);
    editor.tap({10, 0}, Qt::ControlModifier);
    EXPECT_THAT(selector.SelectedList(), ElementsAre(track, left));
    EXPECT_THAT(selector.getSelectedItemsByType(typeid(Track)), ElementsAre(track));
    // Types are compared exactly, so asking for TrackBasedObject does not find the selected Track.
    EXPECT_FALSE(selector.isAnyItemSelectedByType(typeid(TrackBasedObject)));
    EXPECT_EQ(selector.GetTypeOfLastSelectedItem(), typeid(Pad));

    // A band over empty ground clears the selection, and its rectangle exists only while the
    // pointer is down. Selecting is no edit, so no snippet is recorded in the whole test.
    editor.hold({{30, 30}, {40, 40}});
    EXPECT_THAT(store.selectionContainerRectangle, Spans(30, 40, 30, 40));
    editor.release();
    EXPECT_THAT(selector.SelectedList(), IsEmpty());
    EXPECT_FALSE(store.selectionContainerRectangle || input.contextToolbarPosition());
    EXPECT_THAT(newSnippets(), IsEmpty());
}

TEST_F(Selecting, DragMovesInRasterStepsAndIsOneSnippet) {
    editor.select({{0, 0}, {10, 0}});
    // The pointer travels 3.2 across and 1.9 up, which snaps to a step of 3 and 2 for both pads.
    // The move shows at once but is recorded only on release.
    editor.hold({{0.2f, 0}, {1, 1}, {3.4f, 1.9f}});
    EXPECT_THAT(live<Pad>(right).position, IsAt(13, 2));
    EXPECT_THAT(newSnippets(), IsEmpty());
    editor.release();
    EXPECT_THAT(newSnippets(), ElementsAre(ActionType::COMMON));
    editor.undo();
    EXPECT_THAT(live<Pad>(right).position, IsAt(10, 0));

    // The undo above left one step to redo, and it must still be there after this round trip.
    editor.drag({{0, 0}, {7, 7}, {0, 0}});
    EXPECT_THAT(history.redoList, SizeIs(1)) << "a drag that ends where it began is no edit";
}

TEST_F(Selecting, DragThatIsCutShortLeavesNothing) {
    const QString before = describeBoard();
    // The change of mode stands last because the loop does not go back to SELECT, which the drags
    // need.
    const std::function<void()> ways[] = {[&] { input.pointerCancel(); },
                                          [&] { input.setUiElementDraggingActive(true); },
                                          [&] { input.activateMode(EditorMode::TROUGHHOLE); }};
    for (const auto& cutShort : ways) {
        editor.hold({{0, 0}, {4, 4}});
        // Without this check a drag that never moved anything would pass the comparison below.
        ASSERT_NE(describeBoard(), before);
        cutShort();
        input.setUiElementDraggingActive(false);
        editor.release();
        EXPECT_EQ(describeBoard(), before);
    }
    EXPECT_THAT(newSnippets(), IsEmpty());
}

TEST_F(Selecting, PointDragInsertsSnapsAndUndoesAsOne) {
    // Shift turns snapping off, so the whole track moves by 0.3 and lies off the raster.
    editor.drag({{2, 10}, {2.3f, 10}}, Qt::ShiftModifier);
    const QString offRaster = describeBoard();
    // Pressing the selected track between its ends inserts a point there. Only this point snaps,
    // from 5.3 to 5, while the ends stay off the raster. Inserting and moving are undone together.
    editor.drag({{5.3f, 10}, {5.3f, 14}});
    EXPECT_THAT(live<Track>(track).coordList, HasPoints({{0.3f, 10}, {5, 14}, {10.3f, 10}}));
    editor.undo();
    EXPECT_EQ(describeBoard(), offRaster);

    // A tap on an end point without any movement is enough to snap it, from 10.3 to 10.
    editor.tap({10.3f, 10});
    EXPECT_THAT(live<Track>(track).coordList, HasPoints({{0.3f, 10}, {10, 10}}));
    editor.undo();
    EXPECT_EQ(describeBoard(), offRaster);
}

TEST_F(Selecting, PointDragThatLeavesNoShapeIsTakenBack) {
    editor.select({{2, 10}});
    // Dropping one end on the other would leave a track without length, and a tap in the middle
    // would add a point that changes nothing. Neither may alter the track or record a snippet.
    editor.drag({{10, 10}, {0, 10}});
    editor.tap({5, 10});
    EXPECT_THAT(live<Track>(track).coordList, HasPoints({{0, 10}, {10, 10}}));
    EXPECT_THAT(newSnippets(), IsEmpty());
}

TEST_F(Selecting, DragGoesOnThroughACollaboratorsEdits) {
    editor.select({{0, 0}, {10, 0}});
    // Both changes are built before the press, so they describe the board without the drag in
    // progress.
    const SnippetPartials theirs{changeOf(*left, {{"_rotation", 90}}), deletionOf(*right)};
    editor.hold({{0, 0}, {2, 2}});
    receive(theirs);
    client.sync.drawer.rebuild();
    // The offset of the drag survives the rebuild, and the pointer can carry on from there.
    EXPECT_THAT(live<Pad>(left).position, IsAt(2, 2));
    input.pointerMove({3, 4});
    editor.release();
    EXPECT_THAT(live<Pad>(left).position, IsAt(3, 4));

    // Only the own move is taken back: the collaborator's rotation stays, and right stays deleted,
    // leaving left and the track.
    editor.undo();
    EXPECT_THAT(live<Pad>(left).position, IsAt(0, 0));
    EXPECT_EQ(live<Pad>(left).rotation, 90);
    EXPECT_THAT(elements(), SizeIs(2));
}

TEST_F(Selecting, SelectionFollowsReplacedElementsAndDropsDeletedOnes) {
    editor.selectAll();
    EXPECT_THAT(selector.SelectedList(), ElementsAre(left, right, track));
    int announcements = 0;
    const QObject context;
    QObject::connect(&selector, &Selector::selectionChanged, &context, [&] { ++announcements; });

    // This takes back the drawing of the track, which leaves the selection with it. The rebuild
    // then puts new objects in place of the pads, and the selection must refer to those.
    editor.undo();
    client.sync.drawer.rebuild();
    EXPECT_EQ(announcements, 2);
    EXPECT_TRUE(live<Pad>(left).isSelected());
    EXPECT_EQ(selector.SelectedList(), elements());
    // Moving by key shows that the selection acts on the replaced pad and not on the old object.
    editor.key(Qt::Key_Up);
    EXPECT_THAT(live<Pad>(left).position, IsAt(0, 1));
}

TEST_F(Selecting, GroupIsSelectedThroughItsLeavesAndDraggedByTheNextPress) {
    editor.select({{0, 0}, {2, 10}});
    GroupUtility::group();
    editor.select({});
    // The first press on a member only selects the group, which appears in the list as its leaves,
    // so left stays put. The second press starts on the selected track and moves both by (3, 3).
    editor.move({0, 0}, {3, 3});
    EXPECT_THAT(selector.SelectedList(), ElementsAre(left, track));
    EXPECT_THAT(live<Pad>(left).position, IsAt(0, 0));
    editor.move({0, 10}, {3, 13});
    EXPECT_THAT(live<Pad>(left).position, IsAt(3, 3));
    EXPECT_THAT(live<Track>(track).coordList, HasPoints({{3, 13}, {13, 13}}));
}

TEST_F(Selecting, TouchVariantPansAtOnceAndSelectsAfterARest) {
    SelectionTouchBehaviour::TimePoint now;
    input.setInputMode(InputMode::Mouse);
    input.ActivateBehaviour(std::make_unique<SelectionTouchBehaviour>([&] { return now; }));
    // Presses, lets a second pass on the test's own clock and releases elsewhere without a move in
    // between, so the behaviour has to judge the rest when the pointer comes up.
    const auto restAndDrag = [&](MetricCoord from, MetricCoord to) {
        editor.hold({from});
        now += std::chrono::seconds(1);
        input.pointerUp(to);
    };

    // Without a rest the drag moves the view: 4 to the right puts the camera centre at -4, and
    // nothing is selected.
    editor.hold({{0, 0}, {4, 0}});
    EXPECT_THAT(client.editing.camera.getCameraCenterInWorldCoords(), IsAt(-4, 0));
    input.pointerUp({0, 0});
    EXPECT_THAT(selector.SelectedList(), IsEmpty());

    // After a rest on empty ground the drag is a band and selects left alone, without the track
    // that starts at (0, 10). After a rest on a pad it moves that pad.
    restAndDrag({-3, -3}, {5, 15});
    EXPECT_THAT(selector.SelectedList(), ElementsAre(left));
    restAndDrag({10, 0}, {12, 0});
    EXPECT_THAT(selector.SelectedList(), ElementsAre(right));
    EXPECT_THAT(live<Pad>(right).position, IsAt(12, 0));
}

TEST_F(Selecting, HighlightSpreadsAlongConnections) {
    const auto pad = [](const ElementPtr& element) { return elementCast<ConnectablePcbElement>(element); };
    const auto third = pad(editor.placePad({20, 0}));
    // The pairs are listed against the direction of spreading. Starting from left, a single pass
    // would meet the pair of right and third before right is reached, so the search has to go on
    // until nothing new is found.
    store.connectionList = {{pad(right), third}, {pad(left), pad(right)}};
    editor.useTool(EditorMode::CONNECTION);
    editor.tap({0, 0});
    EXPECT_TRUE(third->connectionSelected);
    editor.useTool(EditorMode::SELECT);
    EXPECT_FALSE(third->connectionSelected);

    // Adding a pair that is already linked removes the link, even with its ends swapped.
    ConnectionSelector::tryAddConnection({pad(left), third});
    EXPECT_THAT(third->connectedUuids, ElementsAre(left->uuid));
    ConnectionSelector::tryAddConnection({third, pad(left)});
    EXPECT_THAT(third->connectedUuids, IsEmpty());
}

TEST(CollidableShapes, ContainWhatIsInside) {
    EXPECT_TRUE(CircleShape({0, 0}, 1).contains({0.5f, 0.5f}));
    // A point exactly on the circle is outside, whereas the point (1, 0.5) on the edge of the
    // square below counts as inside.
    EXPECT_FALSE(CircleShape({0, 0}, 1).contains({1, 0}));
    const TetragonalShape square({0, 0}, {1, 0}, {1, 1}, {0, 1});
    // The first two points lie on either side of the diagonal from (0, 0) to (1, 1), so both
    // halves of the square are tried.
    EXPECT_TRUE(square.contains({0.75f, 0.25f}) && square.contains({0.1f, 0.7f}) && square.contains({1, 0.5f}));
    EXPECT_FALSE(square.contains({1.01f, 0.5f}));
}

} // namespace
} // namespace lumetra::test
