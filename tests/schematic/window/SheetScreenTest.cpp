#include "app/dialogs/ToastManager.h"
#include "model/elements/Track.h"
#include "schematic/SchematicEditorInputHandler.h"
#include "schematic/macros/SchematicElementBuilder.h"
#include "schematic/render/SchematicEditorColor.h"
#include "schematic/render/SheetView.h"
#include "support/LayoutEditorTest.h"
#include "support/Paths.h"
#include "support/TwoPinPart.h"

namespace lumetra::test {
namespace {

using testing::ElementsAre;

constexpr Color INK = SchematicRenderLine::LineColor;

/// A project on the real server, open in the schematic editor.
class SheetScreen : public LayoutEditorTest {
protected:
    void openNewSheet(InputMode mode = InputMode::Touch) {
        openNewProject(mode);
        switchEditor(PcbLevels::SCHEMATIC_EDITOR);
    }

    void switchEditor(const QString& scene) {
        ui().tap(scene == PcbLevels::SCHEMATIC_EDITOR ? "editorSwitch > =Schematic" : "editorSwitch > =Layout");
        waitForScene(scene);
    }

    /// Leaves the selection tool active.
    void placeParts(const CoordList& positions) {
        SchematicEditorInputHandler::Instance().placePart(twoPinPart());
        placingHint = ui().text("gridText");
        for (const MetricCoord position : positions)
            ui().tap(at(position));
        ui().tap("bt_deselect");
    }

    void expectSameAfterReopening() {
        const QString shown = describeBoard();
        const QStringList shownTitles = titles();
        reopen();
        switchEditor(PcbLevels::SCHEMATIC_EDITOR);
        EXPECT_EQ(describeBoard(), shown);
        EXPECT_EQ(titles(), shownTitles);
    }

    QStringList titles() {
        ui().grab();
        QStringList texts;
        for (const ElementPtr& part : parts())
            texts.append(ui().item<SheetView>("sheetView")->titleOf(*part) + " " + part->toDisplayString(u"##.#"));
        return texts;
    }

    /// Lines are thin, so their colours show only from near by.
    QColor closeUp(MetricCoord point) {
        CameraController& camera = CameraController::Instance();
        const Viewport before = camera.viewport();
        camera.lookAt(point, 8);
        const QColor color = colorAt(point);
        camera.lookAt(before.center, before.size);
        return color;
    }

    static ElementList parts() { return store().getSchematicElements(); }

    /// What the status bar said while the parts were being placed.
    QString placingHint;
};

TEST_F(SheetScreen, ShowsAndKeepsWhatFingersDraw) {
    openNewSheet();
    ui().drag(at({0, 0}), at({5, 0}));
    EXPECT_LT(boardView().viewport().center.x, -4) << "the view tool pans";
    placeParts({{-20, -10}, {-20, 10}, {0, 0}, {0, -12}});
    EXPECT_EQ(placingHint, "Tap the sheet to place the part");
    EXPECT_THAT(titles(), ElementsAre("R1 ", "R2 ", "R3 ", "R4 "));

    ui().tap("bt_rubberwire");
    ui().drag(at({-15, 10}), at({-5, 0}));
    ui().tap(at({-10, 0}));
    ui().drag(at({-10, 0}), at({-5, -12}));
    EXPECT_THAT(closeUp({-15, 5}), Shows(INK));

    ui().tap("bt_select");
    ui().tap(at({-20, 11}));
    EXPECT_THAT(closeUp({-20, 9}), Shows(PCBColorPalette::PcbBlue));
    ui().drag(at({-20, 11}), ui().reach("bt_select"));
    EXPECT_LT(parts()[1]->sheetPosition().x, -30) << "a drag that ends on a control counts";
    EXPECT_THAT(closeUp({-20, 9}), testing::Not(Shows(PCBColorPalette::PcbBlue)));

    ui().tap(at({0, 1}));
    ui().tap("bt_rotate");
    ui().tap("bt_mirror");
    EXPECT_THAT(closeUp({0, 4}), Shows(PCBColorPalette::PcbBlue));
    ui().tap(at({-20, -9}));
    ui().tap("bt_delete");
    EXPECT_THAT(titles(), ElementsAre("R1 ", "R2 ", "R3 "));
    ui().tap("bt_fit");
    ui().screenshot("schematic-sheet");
    expectSameAfterReopening();
}

TEST_F(SheetScreen, ShowsEveryGateOfAPartAndWiresEachToItsOwnPad) {
    openNewSheet();
    const QString library = QString::fromUtf8(readFile(sourcePath("tests/schematic/dual-op-amp.lbr")));
    SchematicEditorInputHandler::Instance().placePart(SchematicElementBuilder({.xml = library}).build());
    ui().tap(at({0, 0}));
    ui().tap("bt_deselect");
    // The left edges of the two triangles, and their outputs.
    EXPECT_THAT(closeUp({-11, 10}), Shows(INK));
    EXPECT_THAT(closeUp({-11, -10}), Shows(INK));
    ui().tap("bt_rubberwire");
    ui().drag(at({2, 10}), at({-14, -8}));
    ui().tap("bt_fit");
    ui().screenshotBothSizes("schematic-dual-op-amp");

    const auto part = elementCast<ElementGroup>(parts().front());
    const Track& wire = *store().getAllElementsExplodeGroups().back()->as<Track>();
    EXPECT_EQ(wire.connectedPin1->findConnectable(), part->elements().at(0)) << "gate A's output is pad 1";
    EXPECT_EQ(wire.connectedPin2->findConnectable(), part->elements().at(5)) << "gate B's inverting input is pad 6";
    expectSameAfterReopening();
}

TEST_F(SheetScreen, WorksWithMouseAndKeysAndIsUndoneFromTheLayout) {
    openNewSheet(InputMode::Mouse);
    placeParts({{-10, 0}, {10, 10}});
    EXPECT_EQ(placingHint, "Click the sheet to place the part");
    ui().tap("bt_rubberwire");
    for (const MetricCoord point : CoordList{{-5, 0}, {0, -5}, {5, 10}})
        ui().tap(at(point));
    ui().hover(at({0, 3}));
    EXPECT_THAT(closeUp({0, 7}), Shows(SchematicEditorColor::SELECTED_WIRE));

    ui().key(Qt::Key_Escape);
    EXPECT_TRUE(ui().item("bt_select")->property("active").toBool());
    ui().drag(at({-18, -8}), at({-3, 5}));
    EXPECT_EQ(ui().text("selectionText"), "Selected: 1");
    const QString beforeTurning = describeBoard();
    ui().key(Qt::Key_R);
    EXPECT_EQ(parts()[0]->schRotation, 90);

    switchEditor(PcbLevels::LAYOUT_EDITOR_PG);
    EXPECT_FALSE(parts()[0]->isSelected());
    ui().tap("bt_undo");
    EXPECT_EQ(describeBoard(), beforeTurning);
    switchEditor(PcbLevels::SCHEMATIC_EDITOR);
    expectSameAfterReopening();
}

TEST_F(SheetScreen, GivesTwoPartsTheirValueInOneSnippet) {
    openNewSheet();
    placeParts({{-10, -5}, {10, -5}});
    EXPECT_FALSE(ui().isShown("valuePanel"));
    ui().drag(at({-18, -10}), at({18, 0}));
    const size_t snippets = snippetCount();

    ui().fill("input_value", "2.2");
    ui().key(Qt::Key_Up);
    ui().choose("unit_dropdown", "V");
    ui().choose("prefix_dropdown", "kV");
    ui().choose("unit_dropdown", "\u2126");
    EXPECT_EQ(ui().item("prefix_dropdown")->property("displayText").toString(), "k\u2126");
    ui().tap("applyButton");
    EXPECT_THAT(titles(), ElementsAre("R1 2.2k\u2126", "R2 2.2k\u2126"));
    EXPECT_EQ(snippetCount(), snippets + 1);
    ui().screenshotBothSizes("schematic-values");

    // A toast keeps clear of what lies at the foot: the actions on a phone, the panel when it is docked there.
    ToastManager::Instance().show("Project loaded");
    ui().resize(WindowDriver::PHONE);
    ui().settle();
    EXPECT_FALSE(ui().rectOf("toast").intersects(ui().rectOf("actionsPanel")));
    ui().resize(WindowDriver::TABLET);
    ui().drag(ui().reach("sidebar"), {600, 765});
    EXPECT_GT(ui().item("sidebar")->width(), ui().item("sidebar")->height());
    EXPECT_TRUE(waitUntil([&] { return !ui().rectOf("toast").intersects(ui().rectOf("valuePanel")); }))
        << "the toast moves up as the panel comes down";
    ui().screenshot("schematic-panel-at-the-foot");
    ui().tap("sidebar");
    EXPECT_FALSE(ui().isShown("input_value"));
    expectSameAfterReopening();
}

TEST_F(SheetScreen, OffersAReaderNoEdit) {
    openNewSheet();
    placeParts({{0, 0}});
    project.setCurrentAccess(AccessControll::READER);
    projects().updateProject(project);
    ui().tap(at({0, 1}));
    EXPECT_EQ(ui().text("selectionText"), "Selected: 1");
    for (const char* control : {"bt_rubberwire", "bt_macro", "actionsPanel", "valuePanel"})
        EXPECT_FALSE(ui().isShown(control)) << control;
}

} // namespace
} // namespace lumetra::test
