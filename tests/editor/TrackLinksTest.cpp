/*
 * Checks the links between the ends of a track and the pads they lie on: when they form, when they
 * break, and how the ends follow. The fixture draws one track between two pads, and the tests
 * compare links() and course() after each move, deletion, grouping or undo. Both helpers read the
 * member track, so a test that assigns another track to it makes them describe that one.
 */
#include "editor/groups/GroupUtility.h"
#include "model/elements/Pad.h"
#include "model/elements/Track.h"
#include "model/layers/LayerManager.h"
#include "support/EditorTest.h"

namespace lumetra::test {
namespace {

using enum ActionType;
using testing::ElementsAre;
using testing::SizeIs;

class TrackLinks : public EditorTest {
protected:
    TrackLinks() { newSnippets(); }

    // Gives the first and then the second end, with an empty string for an end without a link, so
    // a test can tell which end came loose.
    QStringList links() const {
        const auto uuidOf = [](const auto& link) { return link ? link->connectedUuid() : QString(); };
        return {uuidOf(live<Track>(track).connectedPin1), uuidOf(live<Track>(track).connectedPin2)};
    }

    // The track is looked up on each call, because an edit may put a new object in its place. Do
    // not hold the reference across an edit.
    const CoordList& course() const { return live<Track>(track).coordList; }

    ElementPtr first = editor.placePad({10, 10});
    ElementPtr second = editor.placePad({20, 15});
    ElementPtr track = editor.drawTrack({{10, 10}, {20, 15}});
    // Has to be declared after the pads, since members are initialised in order and this one reads
    // their uuids.
    const QStringList bothEnds{first->uuid, second->uuid};
    // The way is 10 across and 5 up, so 5 straight and then 5 by 5 diagonally, with the bend at
    // (15, 10).
    const CoordList drawn{{10, 10}, {15, 10}, {20, 15}};
};

TEST_F(TrackLinks, EndFollowsItsPadAndOneUndoRestoresBoth) {
    EXPECT_THAT(course(), HasPoints(drawn));
    EXPECT_EQ(links(), bothEnds);

    // Only the linked end follows the pad and the bend stays. Both changes go into one COMMON
    // snippet, so one undo restores both.
    editor.move({20, 15}, {22, 20});
    EXPECT_THAT(course(), HasPoints({{10, 10}, {15, 10}, {22, 20}}));
    EXPECT_THAT(newSnippets(), ElementsAre(COMMON));
    EXPECT_TRUE(replayEqualsBoard());

    editor.undo();
    EXPECT_THAT(live<Pad>(second).position, IsAt(20, 15));
    EXPECT_THAT(course(), HasPoints(drawn));
    EXPECT_EQ(links(), bothEnds);
}

TEST_F(TrackLinks, JoinThroughHolePadsFromTheOtherSide) {
    // The two assertions secure the premise that pads and track lie on opposite sides; otherwise
    // the link would prove nothing about through-hole pads.
    ASSERT_EQ(live<Pad>(first).layer, PCBLayer::COPPER_BOTTOM_0);
    LayerManager::Instance().setSelectedLayer(PCBLayer::COPPER_TOP_0);
    track = editor.drawTrack({{10, 10}, {20, 15}});
    ASSERT_EQ(live<Track>(track).layer, PCBLayer::COPPER_TOP_0);
    EXPECT_EQ(links(), bothEnds);

    editor.move({20, 15}, {22, 20});
    EXPECT_THAT(course(), HasPoints({{10, 10}, {15, 10}, {22, 20}}));
}

TEST_F(TrackLinks, TrackSelectedWithItsPadMovesOnceAndLeavesTheOtherPad) {
    // The end on the selected pad could move twice, with the track and with its pad, but goes from
    // 10 to 11 only. The other end leaves its unselected pad and loses that link.
    editor.select({{10, 10}, {13, 10}});
    editor.key(Qt::Key_Up);
    EXPECT_THAT(course(), HasPoints({{10, 11}, {15, 11}, {20, 16}}));
    EXPECT_THAT(links(), ElementsAre(first->uuid, ""));
}

TEST_F(TrackLinks, PadLinksWhereItIsReleasedAndNotWhatItCrosses) {
    track = editor.drawTrack({{0, 0}, {5, 0}});
    editor.useTool(EditorMode::SELECT);
    // The pad passes over the end at (5, 0) and is released on (0, 0). Only the end at (0, 0) is
    // linked, and the track does not move.
    editor.drag({{10, 10}, {5, 0}, {0, 0}});
    EXPECT_THAT(course(), HasPoints({{0, 0}, {5, 0}}));
    EXPECT_THAT(links(), ElementsAre(first->uuid, ""));

    // Placing a pad on the free end links it too, and undoing the placement frees the end again.
    const ElementPtr placed = editor.placePad({5, 0});
    EXPECT_THAT(links(), ElementsAre(first->uuid, placed->uuid));
    editor.undo();
    EXPECT_THAT(links(), ElementsAre(first->uuid, ""));
}

TEST_F(TrackLinks, DraggedEndChangesItsLink) {
    const ElementPtr third = editor.placePad({25, 10});
    editor.select({{13, 10}});
    editor.drag({{20, 15}, {25, 10}});
    EXPECT_THAT(links(), ElementsAre(first->uuid, third->uuid));
    editor.drag({{25, 10}, {25, 5}});
    EXPECT_THAT(links(), ElementsAre(first->uuid, ""));
}

TEST_F(TrackLinks, CopyOfAPadLeavesTheTrackWhereItIs) {
    editor.select({{20, 15}});
    // The copy lies exactly on its original, and the following move takes the copy.
    editor.key(Qt::Key_D, Qt::ControlModifier);
    editor.move({20, 15}, {30, 30});
    EXPECT_THAT(live<Pad>(elements().back()).position, IsAt(30, 30));
    EXPECT_THAT(course(), HasPoints(drawn));
    EXPECT_EQ(links(), bothEnds);
}

TEST_F(TrackLinks, DeletedPadOnlyFreesTheEnd) {
    editor.select({{10, 10}});
    editor.key(Qt::Key_Delete);
    // The freed end is recorded ahead of the deletion, yet one undo reverts both.
    EXPECT_THAT(newSnippets(), ElementsAre(COMMON, DELETE));
    EXPECT_THAT(links(), ElementsAre("", second->uuid));
    editor.undo();
    EXPECT_EQ(links(), bothEnds);

    newSnippets();
    editor.selectAll();
    editor.key(Qt::Key_Delete);
    // Here the track is deleted along with its pads, so there is no end to free and a single
    // DELETE is enough.
    EXPECT_THAT(newSnippets(), ElementsAre(DELETE));
}

TEST_F(TrackLinks, TrackOutlivesWhateverHappensToTheGroupOfItsPads) {
    editor.select({{10, 10}, {20, 15}});
    GroupUtility::group();
    editor.key(Qt::Key_Right);
    // The ends move with the grouped pads while the bend stays at (15, 10).
    EXPECT_THAT(course(), HasPoints({{11, 10}, {15, 10}, {21, 15}}));
    GroupUtility::ungroup();
    EXPECT_EQ(links(), bothEnds);

    GroupUtility::group();
    editor.key(Qt::Key_Delete);
    // Deleting the group takes both pads but not the track, which stays with two free ends until
    // the undo links them again.
    EXPECT_THAT(elements(), SizeIs(1));
    EXPECT_THAT(links(), ElementsAre("", ""));
    editor.undo();
    EXPECT_EQ(links(), bothEnds);
}

} // namespace
} // namespace lumetra::test
