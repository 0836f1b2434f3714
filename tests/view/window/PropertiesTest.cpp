/*
 * Edits elements through the rows of the properties panel and checks the result in the element
 * store, in the rows themselves and, after reopening, in what the server kept. The tests tell two
 * kinds of edit apart by the snippet count: changing placed elements adds a snippet, while
 * changing the settings of a tool adds none. A row takes effect on Enter, through enter(), or
 * waits as typed text after fill() until apply or a change of selection. Elements are often looked
 * up again by uuid, so that a check reads what the store holds now.
 */
#include "app/dialogs/ToastManager.h"
#include "editor/selection/Selector.h"
#include "model/elements/Board.h"
#include "model/elements/Pad.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "support/ClientProcess.h"
#include "support/LayoutEditorTest.h"
#include "support/TestServer.h"

namespace lumetra::test {
namespace {

using Properties = LayoutEditorTest;

TEST_F(Properties, ThreeTracksChangeInOneSnippetAndLookTheSameAfterReopening) {
    openNewProject(InputMode::Mouse);
    const ElementPtr pad = add(newPad({22, 14}));
    for (const float y : {8, 10, 12})
        add(newTrack({{10, y}, {20, y}}));
    CameraController::Instance().lookAt({18, 11}, 8);
    // The frame takes in the three tracks and also the pad at (22, 14), so four elements are
    // selected although the panel speaks of three tracks.
    ui().drag(at({9, 7}), at({24, 15}));
    EXPECT_EQ(ui().text("panelLabel"), "Track × 3");

    const size_t before = snippetCount();
    enter("width", "0.5");
    // Three tracks change in a single snippet, so one undo or one upload covers them together.
    EXPECT_EQ(snippetCount(), before + 1);
    EXPECT_EQ(Selector::Instance().getSelectedItemCount(), 4) << "Enter in a row is no key of the editor";
    for (const ElementPtr& track : Selector::Instance().getSelectedItemsByType(typeid(Track)))
        EXPECT_EQ(track->as<Track>()->width, 0.5f);
    // The pad has a width as well and is selected too, but the panel edits the tracks alone.
    EXPECT_NE(pad->as<Pad>()->middleShape.width, 0.5f);

    // Marks of the selection would be in the first picture and missing from the one after
    // reopening.
    ui().tap("bt_deselect");
    const auto tracksOnScreen = [this] {
        // Parks the mouse at the same empty spot before each picture, so that hovering cannot make
        // them differ.
        ui().hover(at({25, 5}));
        // Board y grows upwards and window y downwards, so the corner with the larger y, (9, 13),
        // is the top left one.
        return ui().grab().copy(QRectF(at({9, 13}), at({21, 7})).toRect());
    };
    const QImage picture = tracksOnScreen();
    const QString board = describeBoard();
    reopen();
    EXPECT_EQ(describeBoard(), board);
    // Reopening fits the view to the board, so the earlier view is restored before the pictures
    // are compared pixel by pixel.
    CameraController::Instance().lookAt({18, 11}, 8);
    EXPECT_TRUE(tracksOnScreen() == picture);
}

TEST_F(Properties, TheBoardIsHeldToItsLimitsAndSurvivesSwitchingAndReopening) {
    openNewProject();
    chooseTool("bt_board");
    ui().screenshotBothSizes("hud-board");
    // 600 is over the limit, so the row falls back to 500 instead of refusing the entry.
    enter("width", "600");
    EXPECT_EQ(ui().text("width"), "500.000 mm");
    // Two steps up lead from the initial 1.270 mm to 2.540 mm.
    ui().tap("rasterUp");
    ui().tap("rasterUp");
    EXPECT_EQ(ui().text("gridText"), "Grid: 2.540mm");

    CameraController::Instance().lookAt({7, 9}, 12);
    // The window position of the board's origin stands for the whole view: if the camera moved,
    // this point would move too.
    const QPointF origin = at({});
    const auto expectUnchanged = [&] {
        EXPECT_EQ(Board::Instance().width, 500);
        EXPECT_EQ(ui().text("width"), "500.000 mm");
        EXPECT_EQ(ui().text("raster"), "2.540 mm");
    };
    ui().tap("editorSwitch > =Schematic");
    waitForScene(PcbLevels::SCHEMATIC_EDITOR);
    ui().tap("editorSwitch > =Layout");
    waitForScene(PcbLevels::LAYOUT_EDITOR_PG);
    expectUnchanged();
    EXPECT_EQ(at({}), origin) << "a visit to the other editor keeps the view";
    reopen();
    expectUnchanged();
    EXPECT_TRUE(ContainerRectangle(0, 500, 0, Board::Instance().height)
                    .isInside(CameraController::Instance().getCameraRectInWorldCoordinates()))
        << "a new opening shows the whole board";
}

TEST_F(Properties, PlacementEditsOutlastTheToolAndRecordNothing) {
    openNewProject();
    chooseTool("bt_throughhole");
    const size_t before = snippetCount();
    ui().tap("octagonal");
    EXPECT_NE(Pad::Prototype().middleShape.shape, ShapeType::Octagonal) << "A shape waits for the next apply";
    // Typed without Enter, so the single apply below has to take over both the width and the
    // waiting shape.
    ui().fill("width", "3");
    ui().tap("apply");
    // A drill of 0 is raised to the smallest hole, which is the 0.01 expected below.
    enter("drilling", "0");
    // These edits shape pads yet to be placed. Nothing on the board changed, so there is nothing
    // to record or send.
    EXPECT_EQ(snippetCount(), before);

    ui().tap(at({10, 10}));
    // Going through another tool shows that the settings belong to the pad tool and not to the
    // panel, which disappears here.
    chooseTool("bt_ruler");
    EXPECT_FALSE(ui().isShown("properties"));
    chooseTool("bt_throughhole");
    ui().tap(at({20, 10}));
    ASSERT_EQ(store().elementList().size(), 3);
    // The first element was there before the two pads and is no pad, so it is skipped.
    for (const ElementPtr& element : store().elementList() | std::views::drop(1)) {
        const Pad& pad = *element->as<Pad>();
        EXPECT_EQ(pad.hole.width, 0.01f);
        for (const auto* copper : pad.ShapesInProperOrder()) {
            EXPECT_EQ(copper->width, 3);
            EXPECT_EQ(copper->shape, ShapeType::Octagonal);
        }
    }
}

TEST_F(Properties, RowsFollowUndoAndCollaboratorsButKeepWhatIsBeingTyped) {
    openNewProject(InputMode::Mouse);
    const QString uuid =
        add(std::make_shared<Text>(MetricCoord{10, 10}, 0, 5, "GND", false, PCBLayer::SILKSCREEN_TOP))->uuid;
    // Looked up on each call, because undo or a collaborator's change may put another object in
    // the store.
    const auto text = [&] { return elementCast<Text>(store().FindElementByUuid(uuid)); };
    ui().drag(at({5, 5}), at({30, 20}));
    enter("rotation", "-90");
    // -90 is turned into 270. Only the first three characters are compared, which leaves out
    // decimals and unit.
    EXPECT_EQ(ui().text("rotation").toStdString().substr(0, 3), "270");
    ui().key(Qt::Key_Z, Qt::ControlModifier);
    // 25 is over the limit for a text's size and becomes 20. The undo before it has already put
    // the rotation back to 0.
    enter("size", "25");
    EXPECT_EQ(text()->textSize, 20);
    EXPECT_EQ(text()->rotation, 0);

    ClientProcess otherDevice(server().address(), "Ada", project.uuid);
    ui().fill("text", "VCC");
    ui().screenshotBothSizes("hud-text");
    // The change arrives while VCC is typed but not applied: the size row must follow it and the
    // text row must not.
    otherDevice.commit({changeOf(*text(), {{"_textSize", 4}})});
    ASSERT_TRUE(waitUntil([this] { return ui().text("size") == "4.000 mm"; }));
    ui().tap("apply");
    // Apply sends what was typed and not the whole panel, otherwise the earlier size of 20 would
    // overwrite the 4 from the other device.
    EXPECT_EQ(text()->textSize, 4);
    EXPECT_EQ(text()->textString, "VCC");
}

TEST_F(Properties, ATypedValueGoesToTheElementThatItWasTypedFor) {
    openNewProject();
    const auto first = elementCast<Pad>(add(newPad({20, 20})));
    const auto second = elementCast<Pad>(add(newPad({30, 20})));
    const float width = second->middleShape.width;
    chooseTool("bt_select");
    ui().tap(at({20, 20}));
    ui().fill("width", "4");
    // Selecting the other pad ends the typing. The 4 must go to the first pad, which the row
    // showed while it was typed.
    ui().tap(at({30, 20}));
    EXPECT_EQ(first->middleShape.width, 4);
    EXPECT_EQ(second->middleShape.width, width);

    // Puts the focus into a row that is about to vanish. If it stayed there, the Ctrl+Z below
    // would not reach the editor.
    ui().tap("width");
    ui().tap("bt_deselect");
    ui().key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(first->middleShape.width, width) << "The keyboard is the editor's again once the panel has gone";
}

TEST_F(Properties, SeveralTextsKeepTheirStrings) {
    openNewProject(InputMode::Mouse);
    const auto addText = [](MetricCoord position, const char* string) {
        return elementCast<Text>(add(std::make_shared<Text>(position, 0, 2, string, false, PCBLayer::SILKSCREEN_TOP)));
    };
    const auto first = addText({10, 10}, "R1");
    const auto second = addText({20, 10}, "C7");
    ui().drag(at({5, 5}), at({30, 20}));
    // One row cannot show two different strings, and an entry in it would make them equal, so it
    // is hidden.
    EXPECT_FALSE(ui().isShown("properties > text"));
    PcbEditorSettings::Instance().setActiveUnitSystem(UnitSystem::IMPERIAL_MIL);
    // The entry is read in the active unit: 100 mil are 2.54 mm, and lengths are stored in
    // millimetres.
    enter("size", "100");
    EXPECT_FLOAT_EQ(first->textSize, 2.54f);
    EXPECT_FLOAT_EQ(second->textSize, 2.54f);
    EXPECT_EQ(first->textString + second->textString, "R1C7");
}

TEST_F(Properties, TheSelectionPanelRecordsPositionAndRotation) {
    openNewProject();
    const auto pad = elementCast<Pad>(add(newPad({20, 20})));
    const ElementPtr other = add(newPad({30, 20}));
    showQml("import Lumetra.View; Item { SelectionPanel {} }");
    EXPECT_FALSE(ui().isShown("selectionUIPanel"));
    Selector::Instance().AddToSelection(pad);
    const size_t before = snippetCount();
    enter("posX", "-4");
    // 370 degrees are brought back into one turn and stored as 10.
    enter("rot", "370");
    EXPECT_EQ(pad->position, (MetricCoord{-4, 20}));
    EXPECT_FLOAT_EQ(pad->rotation, 10);
    // Each Enter is an edit of its own, so position and rotation make two.
    EXPECT_EQ(snippetCount(), before + 2);

    Selector::Instance().AddToSelection(other);
    // Two pads at different places have no common position, so the row shows dashes and takes no
    // entry.
    EXPECT_EQ(ui().text("posX"), "--");
    EXPECT_FALSE(ui().item("posX")->isEnabled());
}

TEST_F(Properties, AToastOnAPhoneLeavesTheSheetInSight) {
    openNewProject();
    // Clears the queue first so that the new toast is the one on show, then settles because its
    // place is known only after layout.
    const auto toastRect = [this] {
        while (!ToastManager::Instance().text().isEmpty())
            ToastManager::Instance().dismiss();
        ToastManager::Instance().show("Saved");
        ui().settle();
        const QQuickItem* toast = ui().item("toast");
        return QRectF(toast->mapToScene({0, 0}), toast->size());
    };
    const QRectF alone = toastRect();

    chooseTool("bt_throughhole");
    ui().resize(WindowDriver::PHONE);
    const QQuickItem* sheet = ui().item("properties");
    // On the phone the toast has to end above the upper edge of the sheet.
    EXPECT_LE(toastRect().bottom(), sheet->mapToScene({0, 0}).y());
    ui().screenshot("properties-toast-phone");

    ui().resize(WindowDriver::TABLET);
    EXPECT_EQ(toastRect(), alone) << "A card at the top needs no room";
    ToastManager::Instance().dismiss();
}

TEST_F(Properties, AnEditOfTheCopperKeepsASlottedHole) {
    openNewProject(InputMode::Mouse);
    const auto pad = elementCast<Pad>(add(newPad({20, 20})));
    const Hole slot({0.2f, 0}, 0.8f, 1.6f, ShapeType::Rounded, 90);
    // Written straight into the stored pad and not as an edit, because the panel's drill row makes
    // round holes and could not produce this slot.
    pad->hole = slot;
    pad->middleShape.width = 2;
    ui().tap(at({20, 20}));
    EXPECT_EQ(ui().text("panelLabel"), "Pad");

    enter("height", "2.5");
    const auto placed = [&] { return elementCast<Pad>(store().FindElementByUuid(pad->uuid)); };
    // Changing the copper's height must leave the slot at 0.8 by 1.6 with its offset of 0.2.
    // Deriving the hole from the copper anew would lose both.
    EXPECT_EQ(placed()->middleShape.height, 2.5f);
    EXPECT_EQ(placed()->hole.height, slot.height);
    EXPECT_EQ(placed()->hole.offset, slot.offset);

    enter("drilling", "1");
    EXPECT_EQ(placed()->hole.width, 1);
    EXPECT_EQ(placed()->hole.height, 1) << "A new drill is round";
}

// Repeats the test in each design, as the switches have to work in all three.
class PadCoverings : public LayoutEditorTest, public testing::WithParamInterface<Design> {};

const char* nameOf(Design design) {
    constexpr const char* NAMES[]{"New", "Classic", "Unified"};
    // The value of the enumeration is the index, so the names must stand in the same order as the
    // designs.
    return NAMES[size_t(design)];
}

INSTANTIATE_TEST_SUITE_P(Designs, PadCoverings, testing::Values(Design::New, Design::Classic, Design::Unified),
                         [](const auto& info) { return nameOf(info.param); });

TEST_P(PadCoverings, AreSwitchedOnThePropertiesAsOneUndoableEditThatReachesTheServer) {
    configuration.design = GetParam();
    openNewProject(InputMode::Mouse);
    ToastManager::Instance().dismiss();
    auto smdPad = SMDPad::makePrototype();
    smdPad->position = {20, 20};
    const QString smdUuid = add(smdPad)->uuid;
    const QString padUuid = add(newPad({30, 20}))->uuid;
    const auto stored = [](const QString& uuid) { return store().FindElementByUuid(uuid); };
    // Reads the switch on screen, while the checks on the store read the element. A switch that is
    // on means the opposite flag, noPaste or noMaskOpening, is false.
    const auto isChecked = [this](const QString& row) { return ui().item(row)->property("checked").toBool(); };

    ui().tap(at({20, 20}));
    EXPECT_TRUE(isChecked("mask") && isChecked("paste"));
    const size_t before = snippetCount();
    ui().tap("paste");
    EXPECT_EQ(snippetCount(), before + 1);
    EXPECT_TRUE(stored(smdUuid)->as<SMDPad>()->noPaste);
    EXPECT_FALSE(isChecked("paste"));
    ui().tap("mask");
    EXPECT_TRUE(stored(smdUuid)->as<SMDPad>()->noMaskOpening);
    ui().screenshotBothSizes(QString("properties-covered-smd-pad-") + nameOf(GetParam()));
    // Takes back the mask alone. The paste was an earlier edit and stays off.
    ui().tap("bt_undo");
    EXPECT_FALSE(stored(smdUuid)->as<SMDPad>()->noMaskOpening);
    EXPECT_TRUE(isChecked("mask"));
    EXPECT_FALSE(isChecked("paste"));

    // A through-hole pad has a mask opening and no paste.
    ui().tap(at({40, 30}));
    ui().tap(at({30, 20}));
    EXPECT_FALSE(ui().isShown("paste"));
    ui().tap("mask");
    EXPECT_TRUE(stored(padUuid)->as<Pad>()->noMaskOpening);
    // Four snippets: paste off, mask off, the undo, and the mask of the through-hole pad. An undo
    // is recorded like an edit and does not remove the snippet it reverses.
    EXPECT_EQ(snippetCount(), before + 4);

    const QString board = describeBoard();
    // Reopening loads the project again, so the flags found afterwards are those that were saved
    // and not leftovers in memory.
    reopen();
    EXPECT_EQ(describeBoard(), board);
    EXPECT_TRUE(stored(smdUuid)->as<SMDPad>()->noPaste);
    EXPECT_TRUE(stored(padUuid)->as<Pad>()->noMaskOpening);
}

} // namespace
} // namespace lumetra::test
