/*
 * Tests how keys, clicks and drags reach the active tool, the selection and the camera, depending
 * on the mode and the modifiers held. Input goes through the editor helper or straight to the
 * input handler, and the outcome is read from the settings, the selector, the live elements or the
 * camera. Within a test each step builds on the state left by the one before, so a step can't be
 * moved by itself.
 */
#include "model/elements/Pad.h"
#include "model/elements/Track.h"
#include "support/EditorTest.h"

namespace lumetra::test {
namespace {

using Input = EditorTest;

TEST_F(Input, ToolFollowsTheModeWhoeverSetsIt) {
    settings.setActiveMode(EditorMode::CIRCLE);
    const json::object saved = settings.serializeToJson();
    input.chooseTool(EditorMode::SELECT);
    // Loading saved settings brings the mode back without going through chooseTool(), and the tool
    // has to follow all the same.
    settings.updateValuesBySerializedJson(saved);
    EXPECT_EQ(input.ActiveBehaviour()->getRelatedButtonName(), "bt_circle");

    // This mode is not kept: both the mode and the tool end up at SELECT.
    settings.setActiveMode(EditorMode::AUTOROUTE);
    EXPECT_EQ(settings.ActiveMode(), EditorMode::SELECT);
    EXPECT_EQ(input.ActiveBehaviour()->getRelatedButtonName(), "bt_select");
}

TEST_F(Input, EscapeDropsInTurnTheDragTheToolAndTheSelectionButOnlyTheBackKeyGoesBack) {
    int backRequests = 0;
    const QObject context;
    QObject::connect(&input, &InputHandler::backRequested, &context, [&] { ++backRequests; });
    editor.useTool(EditorMode::TRACK);
    editor.drag({{0, 0}, {5, 0}});
    editor.key(Qt::Key_Escape);
    EXPECT_EQ(settings.ActiveMode(), EditorMode::TRACK) << "the growing track is finished first";
    ASSERT_EQ(elements().size(), 1u);
    editor.key(Qt::Key_Escape);
    EXPECT_EQ(settings.ActiveMode(), EditorMode::SELECT);

    const ElementPtr pad = editor.placePad({20, 0});
    editor.select({{20, 0}});
    // The pointer stays pressed, so Escape arrives in the middle of the drag. The release that
    // follows must not move the pad after all.
    editor.hold({{20, 0}, {25, 5}});
    editor.key(Qt::Key_Escape);
    editor.release();
    EXPECT_EQ(live<Pad>(pad).position, MetricCoord(20, 0)) << "the drag is taken back";
    EXPECT_TRUE(selector.isAnyItemSelected());
    editor.key(Qt::Key_Escape);
    EXPECT_FALSE(selector.isAnyItemSelected());
    // With nothing left to drop, Escape still counts as handled but asks for no step back.
    for (int press = 0; press < 3; ++press)
        EXPECT_TRUE(editor.key(Qt::Key_Escape));
    EXPECT_EQ(backRequests, 0);
    editor.key(Qt::Key_Back);
    EXPECT_EQ(backRequests, 1);
}

TEST_F(Input, AKeyWithCtrlAltOrMetaRunsOnlyWhatIsBoundToThatCombination) {
    const ElementPtr track = editor.drawTrack({{0, 0}, {4, 2}});
    editor.selectAll();
    newSnippets();
    const CoordList drawn = live<Track>(track).coordList;
    for (const Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                             {Qt::AltModifier},
                                             {Qt::MetaModifier},
                                             Qt::ControlModifier | Qt::AltModifier}) {
        for (const Qt::Key key : {Qt::Key_V, Qt::Key_H, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Escape, Qt::Key_Return})
            editor.key(key, held);
        // These three keys are bound together with Ctrl, so Alt is added to each combination to
        // make it an unbound one.
        for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_D})
            editor.key(key, held | Qt::AltModifier);
    }
    EXPECT_TRUE(newSnippets().empty());
    EXPECT_EQ(live<Track>(track).coordList, drawn);
    EXPECT_TRUE(selector.isAnyItemSelected());

    editor.key(Qt::Key_V);
    const CoordList mirrored = live<Track>(track).coordList;
    EXPECT_NE(mirrored, drawn);
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(live<Track>(track).coordList, drawn);
    editor.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(live<Track>(track).coordList, mirrored);
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    editor.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(live<Track>(track).coordList, mirrored);
    // The mirroring, then undo, redo, undo and redo, one snippet each.
    EXPECT_EQ(newSnippets().size(), 5u);
}

TEST_F(Input, RightClickPlacesTheTrackWithoutItsFloatingLeg) {
    input.setInputMode(InputMode::Mouse);
    editor.useTool(EditorMode::TRACK);
    editor.tap({0, 0});
    editor.tap({5, 0});
    input.rightClick({9, 9});
    // The corners are (0, 0) and (5, 0), with 0.4 added on each side for half the track's width. A
    // leg to the pointer at (9, 9) would make the rectangle reach past 9.
    EXPECT_THAT(elements().at(0)->containerRectangle(), Spans(-0.4, 5.4, -0.4, 0.4));
    input.rightClick({9, 9});
    EXPECT_EQ(settings.ActiveMode(), EditorMode::SELECT);
}

TEST_F(Input, ViewToolAndArrowsPanUnlessAPanelIsDragged) {
    const CameraController& camera = client.editing.camera;
    input.chooseTool(EditorMode::VIEW);
    // Dragging the board 2.5 to the right moves the camera's centre to x = -2.5; the Up key then
    // adds 1 to y.
    editor.hold({{5, 5}, {7.5f, 5}});
    // The board has moved along, so the finger is over the point of its press again.
    input.pointerUp({5, 5});
    editor.key(Qt::Key_Up);
    EXPECT_THAT(camera.getCameraCenterInWorldCoords(), IsAt(-2.5, 1));

    // While a panel is being dragged, neither the drag nor the arrow moves the camera, and the key
    // is reported as not handled.
    input.setUiElementDraggingActive(true);
    editor.drag({{5, 5}, {9, 9}});
    EXPECT_FALSE(editor.key(Qt::Key_Up));
    EXPECT_THAT(camera.getCameraCenterInWorldCoords(), IsAt(-2.5, 1));

    // Only the outer tenth of the view on each side nudges the camera.
    InputDispatcher::handleCameraMovementForScreenEdges({79, 400}, {800, 600});
    EXPECT_THAT(camera.getCameraCenterInWorldCoords(), IsAt(-2.85, 1));
    InputDispatcher::handleCameraMovementForScreenEdges({400, 541}, {800, 600});
    EXPECT_THAT(camera.getCameraCenterInWorldCoords(), IsAt(-2.85, 1.35));
    InputDispatcher::handleCameraMovementForScreenEdges({80, 540}, {800, 600});
    EXPECT_THAT(camera.getCameraCenterInWorldCoords(), IsAt(-2.85, 1.35));
}

} // namespace
} // namespace lumetra::test
