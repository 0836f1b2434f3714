/*
 * Works the schematic sheet through the window as a user would, by finger, mouse and keys, and
 * checks the drawn colours, the part titles and the stored board. Points are given in sheet
 * coordinates and at() turns them into window positions. Most tests open a project, place parts
 * with placeParts(), act on them and end in expectSameAfterReopening(), which shows that the
 * result was saved. Undo is checked by comparing describeBoard() texts, and the number of snippets
 * tells how many steps an edit made. Parts, camera and input handler are shared singletons, so the
 * order of steps within a test matters.
 */
#include "app/dialogs/ToastManager.h"
#include "editor/actions/CreateAction.h"
#include "model/elements/Track.h"
#include "schematic/SchematicEditorInputHandler.h"
#include "schematic/actions/SchematicActions.h"
#include "schematic/macros/SchematicElementBuilder.h"
#include "schematic/render/SchematicEditorColor.h"
#include "schematic/render/SheetView.h"
#include "support/LayoutEditorTest.h"
#include "support/Paths.h"
#include "support/SampleBoard.h"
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

    // Any scene other than the schematic editor taps the Layout side. Returns only after waiting
    // for the scene, so the caller can use its controls at once.
    void switchEditor(const QString& scene) {
        ui().tap(scene == PcbLevels::SCHEMATIC_EDITOR ? "editorSwitch > =Schematic" : "editorSwitch > =Layout");
        waitForScene(scene);
    }

    /// Leaves the selection tool active.
    void placeParts(const CoordList& positions) {
        // One call arms the tool, and each tap then places another part, until bt_deselect ends
        // it. The hint is read before the first tap, while the tool is active.
        SchematicEditorInputHandler::Instance().placePart(twoPinPart());
        placingHint = ui().text("gridText");
        for (const MetricCoord position : positions)
            ui().tap(at(position));
        ui().tap("bt_deselect");
    }

    // Compares the titles as well as the board, since they are made by the sheet view. The switch
    // after reopen() is needed because titles() reads from that view.
    void expectSameAfterReopening() {
        const QString shown = describeBoard();
        const QStringList shownTitles = titles();
        reopen();
        switchEditor(PcbLevels::SCHEMATIC_EDITOR);
        EXPECT_EQ(describeBoard(), shown);
        EXPECT_EQ(titles(), shownTitles);
    }

    // Draws the window first, then joins title and value with a space. A part without a value
    // therefore reads "R1 ", with the space at its end.
    QStringList titles() {
        ui().grab();
        QStringList texts;
        for (const ElementPtr& part : parts())
            texts.append(ui().item<SheetView>("sheetView")->titleOf(*part) + " " + part->toDisplayString(u"##.#"));
        return texts;
    }

    /// Lines are thin, so their colours show only from near by.
    QColor closeUp(MetricCoord point) {
        // The old viewport is kept as a copy and put back afterwards, so that later taps and drags
        // meet the same view as before the look.
        CameraController& camera = CameraController::Instance();
        const Viewport before = camera.viewport();
        camera.lookAt(point, 8);
        const QColor color = colorAt(point);
        camera.lookAt(before.center, before.size);
        return color;
    }

    static ElementList parts() { return store().getSchematicElements(); }

    /// The toolbar is as long as the buttons that it shows.
    /// How many tool buttons the toolbar is high, once it has laid out what it shows now.
    int toolButtonsShown() {
        // The toolbar's height divided by one button's height gives the number of buttons it has
        // room for. It can lag behind the buttons' visibility, so both counts must agree before
        // the result is used.
        const QQuickItem* button = ui().item("bt_select");
        const auto shown = [button] { return qRound(button->parentItem()->height() / button->height()); };
        const auto visible = [button] {
            const QList<QQuickItem*> tools = button->parentItem()->childItems();
            return int(std::ranges::count_if(tools, [](const QQuickItem* tool) { return tool->isVisible(); }));
        };
        EXPECT_TRUE(waitUntil([&] { return shown() == visible(); }));
        return shown();
    }

    /// What the status bar said while the parts were being placed.
    QString placingHint;
};

TEST_F(SheetScreen, ShowsAndKeepsWhatFingersDraw) {
    openNewSheet();
    EXPECT_EQ(toolButtonsShown(), 4);
    ui().drag(at({0, 0}), at({5, 0}));
    // Dragging 5 to the right moves the view's centre about 5 to the left; the bound of -4 leaves
    // some room.
    EXPECT_LT(boardView().viewport().center.x, -4) << "the view tool pans";
    placeParts({{-20, -10}, {-20, 10}, {0, 0}, {0, -12}});
    EXPECT_EQ(placingHint, "Tap the sheet to place the part");
    EXPECT_THAT(titles(), ElementsAre("R1 ", "R2 ", "R3 ", "R4 "));

    // The parts have their pins 5 to either side of the middle, so this wire joins the right pin
    // of the part at (-20, 10) to the left pin of the one at (0, 0).
    ui().tap("bt_rubberwire");
    ui().drag(at({-15, 10}), at({-5, 0}));
    ui().tap(at({-10, 0}));
    ui().drag(at({-10, 0}), at({-5, -12}));
    // The wire leaves its first pin vertically and bends at (-15, 0), so (-15, 5) lies on it.
    EXPECT_THAT(closeUp({-15, 5}), Shows(INK));

    ui().tap("bt_select");
    ui().tap(at({-20, 11}));
    EXPECT_THAT(closeUp({-20, 9}), Shows(PCBColorPalette::PcbBlue));
    // The finger is lifted over a toolbar button, not over the sheet, and the part must still have
    // moved.
    ui().drag(at({-20, 11}), ui().reach("bt_select"));
    EXPECT_LT(parts()[1]->sheetPosition().x, -30) << "a drag that ends on a control counts";
    EXPECT_THAT(closeUp({-20, 9}), testing::Not(Shows(PCBColorPalette::PcbBlue)));

    // Tapping another part moves the selection to it. Once turned, this part reaches along y, so
    // (0, 4) lies on it.
    ui().tap(at({0, 1}));
    ui().tap("bt_rotate");
    ui().tap("bt_mirror");
    EXPECT_THAT(closeUp({0, 4}), Shows(PCBColorPalette::PcbBlue));
    ui().tap(at({-20, -9}));
    ui().tap("bt_delete");
    // The first part placed is the one deleted, yet the titles still start at R1: the numbers
    // close up instead of leaving a gap.
    EXPECT_THAT(titles(), ElementsAre("R1 ", "R2 ", "R3 "));
    ui().tap("bt_fit");
    ui().screenshot("schematic-sheet");
    expectSameAfterReopening();
}

TEST_F(SheetScreen, ShowsEveryGateOfAPartAndWiresEachToItsOwnPad) {
    openNewSheet();
    const QString library = QString::fromUtf8(readFile(sourcePath("tests/schematic/dual-op-amp.lbr")));
    // Both gates belong to one part, so a single tap places them together, one above the other.
    SchematicEditorInputHandler::Instance().placePart(SchematicElementBuilder({.xml = library}).build());
    ui().tap(at({0, 0}));
    ui().tap("bt_deselect");
    // The left edges of the two triangles, and their outputs.
    EXPECT_THAT(closeUp({-11, 10}), Shows(INK));
    EXPECT_THAT(closeUp({-11, -10}), Shows(INK));
    ui().tap("bt_rubberwire");
    // Runs from the output of the upper gate to an input of the lower one, so that each end must
    // find a pad through a different gate.
    ui().drag(at({2, 10}), at({-14, -8}));
    ui().tap("bt_fit");
    ui().screenshotBothSizes("schematic-dual-op-amp");

    const auto part = elementCast<ElementGroup>(parts().front());
    // The newest element comes last, and that is the wire just drawn.
    const Track& wire = *store().getAllElementsExplodeGroups().back()->as<Track>();
    // Pads are held in the order of their numbers, counted from 0: pad 1 is at 0 and pad 6 at 5.
    EXPECT_EQ(wire.connectedPin1->findConnectable(), part->elements().at(0)) << "gate A's output is pad 1";
    EXPECT_EQ(wire.connectedPin2->findConnectable(), part->elements().at(5)) << "gate B's inverting input is pad 6";
    expectSameAfterReopening();
}

TEST_F(SheetScreen, WorksWithMouseAndKeysAndIsUndoneFromTheLayout) {
    openNewSheet(InputMode::Mouse);
    EXPECT_EQ(toolButtonsShown(), 3) << "a mouse pans without a tool";
    placeParts({{-10, 0}, {10, 10}});
    EXPECT_EQ(placingHint, "Click the sheet to place the part");
    ui().tap("bt_rubberwire");
    // With the mouse a wire is made by clicks: the right pin of the first part, a free corner,
    // then the left pin of the second part.
    for (const MetricCoord point : CoordList{{-5, 0}, {0, -5}, {5, 10}})
        ui().tap(at(point));
    // From the corner at (0, -5) the wire runs up to (0, 10) and then across to the pin. Pointing
    // at it in (0, 3) colours it, which shows further up the same run in (0, 7).
    ui().hover(at({0, 3}));
    EXPECT_THAT(closeUp({0, 7}), Shows(SchematicEditorColor::SELECTED_WIRE));

    ui().key(Qt::Key_Escape);
    EXPECT_TRUE(ui().item("bt_select")->property("active").toBool());
    // The box encloses the first part, whose pins lie at x = -15 and -5. The wire starts inside
    // the box as well but is not counted.
    ui().drag(at({-18, -8}), at({-3, 5}));
    EXPECT_EQ(ui().text("selectionText"), "Selected: 1");
    const QString beforeTurning = describeBoard();
    ui().key(Qt::Key_R);
    EXPECT_EQ(parts()[0]->schRotation, 90);

    // The selection does not outlast the switch of editors. The one undo there must take back just
    // the turn made on the sheet.
    switchEditor(PcbLevels::LAYOUT_EDITOR_PG);
    EXPECT_FALSE(parts()[0]->isSelected());
    ui().tap("bt_undo");
    EXPECT_EQ(describeBoard(), beforeTurning);
    switchEditor(PcbLevels::SCHEMATIC_EDITOR);
    expectSameAfterReopening();
}

/// The schematic editor is the same in every design; the layout editor around it is not.
class SheetInEveryDesign : public SheetScreen, public testing::WithParamInterface<Design> {
protected:
    // The design is set before the project opens, so the editor comes up in it.
    void SetUp() override {
        configuration.design = GetParam();
        openNewProject();
        toSheet();
    }

    // Only the New design has the switch that switchEditor() taps in the layout editor, so the
    // others need their own. On the way back switchEditor() serves all three, as the sheet itself
    // is the same.
    void toSheet() {
        ui().tap(GetParam() == Design::New ? "editorSwitch > =Schematic" : "animatedEditorSwitch");
        waitForScene(PcbLevels::SCHEMATIC_EDITOR);
    }

    // Keeps the screenshots of the three designs apart.
    QString name() const {
        return GetParam() == Design::New ? "new" : GetParam() == Design::Classic ? "classic" : "unified";
    }
};

INSTANTIATE_TEST_SUITE_P(Designs, SheetInEveryDesign, testing::Values(Design::New, Design::Classic, Design::Unified),
                         [](const auto& info) {
                             // These names become part of the test names, where GoogleTest accepts
                             // no spaces or dashes.
                             return info.param == Design::New       ? "New"
                                    : info.param == Design::Classic ? "Classic"
                                                                    : "Unified";
                         });

TEST_P(SheetInEveryDesign, UndoesAndRedoesWithTheLayoutsStepsFromItsOwnButtons) {
    placeParts({{-10, 0}, {10, 0}});
    // Two states are kept, before and after the wire. The turn that follows is a third step, so
    // the first undo leads to the wired state and the second to the placed one.
    const QString placed = describeBoard();
    ui().tap("bt_rubberwire");
    ui().drag(at({-5, 0}), at({5, 0}));
    const QString wired = describeBoard();
    ui().tap("bt_select");
    ui().tap(at({10, 1}));
    ui().tap("bt_rotate");
    ui().screenshotBothSizes("schematic-undo-" + name());

    ui().tap("bt_undo");
    EXPECT_EQ(describeBoard(), wired);
    ui().tap("bt_undo");
    EXPECT_EQ(describeBoard(), placed);
    ui().tap("bt_redo");
    EXPECT_EQ(describeBoard(), wired);
    // Takes the wire back once more, so that the layout editor has a step to redo that was made
    // and undone on the sheet.
    ui().tap("bt_undo");
    switchEditor(PcbLevels::LAYOUT_EDITOR_PG);
    ui().tap("bt_redo");
    EXPECT_EQ(describeBoard(), wired) << "one history for both editors";
    toSheet();
    EXPECT_EQ(describeBoard(), wired);
    reopen();
    toSheet();
    EXPECT_EQ(describeBoard(), wired);
}

TEST_F(SheetScreen, EscapeStepsBackWithinTheSheetAndAModifiedKeyRunsOnlyItsOwnAction) {
    openNewSheet(InputMode::Mouse);
    placeParts({{0, 0}});
    ui().tap("bt_rubberwire");
    // The first Escape only leaves the wire tool for the selection tool.
    ui().key(Qt::Key_Escape);
    EXPECT_TRUE(ui().item("bt_select")->property("active").toBool());
    ui().tap(at({0, 1}));
    ASSERT_EQ(ui().text("selectionText"), "Selected: 1");

    const QString placed = describeBoard();
    // None of these keys may act as its plain shortcut while Ctrl, Alt or Meta is held, although a
    // part is selected that R could turn and Delete could remove.
    for (const Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::ControlModifier), {Qt::AltModifier}, {Qt::MetaModifier}}) {
        for (const Qt::Key key : {Qt::Key_V, Qt::Key_H, Qt::Key_M, Qt::Key_R, Qt::Key_Delete})
            ui().key(key, held);
    }
    EXPECT_EQ(describeBoard(), placed);
    // The plain key does turn the part, so the unchanged board above is not due to keys that never
    // arrived.
    ui().key(Qt::Key_R);
    const QString turned = describeBoard();
    EXPECT_NE(turned, placed);
    ui().key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(describeBoard(), placed) << "the sheet undoes the project's last edit";
    ui().key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(describeBoard(), turned);

    // More presses than it takes to clear the selection: the spare ones must not lead out of the
    // sheet.
    for (int press = 0; press < 4; ++press)
        ui().key(Qt::Key_Escape);
    EXPECT_EQ(ui().text("selectionText"), "");
    // Leaves time for a late change of scene, which an immediate check would miss.
    runEventsFor(std::chrono::milliseconds(300));
    EXPECT_EQ(SceneManager::Instance().activeScene(), PcbLevels::SCHEMATIC_EDITOR);
}

TEST_F(SheetScreen, GivesTwoPartsTheirValueInOneSnippet) {
    openNewSheet();
    placeParts({{-10, -5}, {10, -5}});
    // Placing parts leaves none selected, and the panel shows only for a selection.
    EXPECT_FALSE(ui().isShown("valuePanel"));
    ui().drag(at({-18, -10}), at({18, 0}));
    const size_t snippets = snippetCount();

    ui().fill("input_value", "2.2");
    // The Up key must not step the number: 2.2 is still what gets applied.
    ui().key(Qt::Key_Up);
    ui().choose("unit_dropdown", "V");
    ui().choose("prefix_dropdown", "kV");
    ui().choose("unit_dropdown", "\u2126");
    EXPECT_EQ(ui().item("prefix_dropdown")->property("displayText").toString(), "k\u2126");
    ui().tap("applyButton");
    EXPECT_THAT(titles(), ElementsAre("R1 2.2k\u2126", "R2 2.2k\u2126"));
    // Both parts change in one snippet, hence in one step.
    EXPECT_EQ(snippetCount(), snippets + 1);
    ui().screenshotBothSizes("schematic-values");

    // A toast keeps clear of what lies at the foot: the actions on a phone, the panel when it is docked there.
    ToastManager::Instance().show("Project loaded");
    ui().resize(WindowDriver::PHONE);
    ui().settle();
    EXPECT_FALSE(ui().rectOf("toast").intersects(ui().rectOf("actionsPanel")));
    ui().resize(WindowDriver::TABLET);
    // Dropped at the foot of the window the panel lies flat, so its width exceeds its height.
    ui().drag(ui().reach("sidebar"), {600, 765});
    EXPECT_GT(ui().item("sidebar")->width(), ui().item("sidebar")->height());
    EXPECT_TRUE(waitUntil([&] { return !ui().rectOf("toast").intersects(ui().rectOf("valuePanel")); }))
        << "the toast moves up as the panel comes down";
    ui().screenshot("schematic-panel-at-the-foot");
    // A tap on the panel folds it and hides the field.
    ui().tap("sidebar");
    EXPECT_FALSE(ui().isShown("input_value"));
    expectSameAfterReopening();
}

TEST_F(SheetScreen, MovingAPartLaysItsWiresOverNoOtherPin) {
    openNewSheet();
    placeParts({{0, 0}, {20, 10}, {5, 20}});
    ui().tap("bt_rubberwire");
    ui().drag(at({5, 0}), at({15, 10}));
    const auto wire = elementCast<Track>(store().elementList().back());
    // Fixes the route before the move: up from (5, 0), then across at y = 10. The third part has
    // its pins at (0, 20) and (10, 20), the latter in the way of the same shape once the end is at
    // y = 20.
    ASSERT_THAT(wire->schematicCoordList, HasPoints({{5, 0}, {5, 10}, {15, 10}}));

    ui().tap("bt_select");
    ui().tap(at({20, 11}));
    // Moves the part up by 10, which takes its left pin, and the wire's end, from (15, 10) to (15,
    // 20).
    ui().drag(at({20, 11}), at({20, 21}));
    EXPECT_THAT(parts()[1]->sheetPosition(), IsAt(20, 20));
    // Bending at (5, 20) instead, it would run over the pin at (10, 20) and seem to join it.
    EXPECT_THAT(wire->schematicCoordList, HasPoints({{5, 0}, {15, 0}, {15, 20}}));
    ui().tap("bt_fit");
    ui().screenshotBothSizes("schematic-moved-part");
    expectSameAfterReopening();
}

TEST_F(SheetScreen, SnapsTheSelectedPartsToTheGridInOneStepAndTheirWiresFollow) {
    openNewSheet();
    placeParts({{-10, 0}, {10, 0}, {0, 15}});
    ui().tap("bt_rubberwire");
    ui().drag(at({-5, 0}), at({5, 0}));
    ui().tap("bt_select");
    // Puts the parts off the grid at (-9.6, 0.3), (10.7, -1.6) and (0.5, 15.4). These moves make
    // snippets of their own, so the count is taken after them.
    for (const auto& [part, offset] : {std::pair{0, MetricCoord{0.4f, 0.3f}}, {1, {0.7f, -1.6f}}, {2, {0.5f, 0.4f}}})
        SchematicMovementAction().ApplyForElementList({parts()[part]}, offset);
    const QString offGrid = describeBoard();
    const size_t snippets = snippetCount();

    // The box ends at y = 3 and misses the third part at 15.4. The wire between the two others is
    // not counted.
    ui().drag(at({-18, -4}), at({18, 3}));
    EXPECT_EQ(ui().text("selectionText"), "Selected: 2");
    ui().screenshotBothSizes("schematic-snap");
    ui().tap("bt_snap");
    EXPECT_THAT(parts()[0]->sheetPosition(), IsAt(-10, 0));
    // Each coordinate goes to the nearest whole number: 10.7 to 11 and -1.6 to -2.
    EXPECT_THAT(parts()[1]->sheetPosition(), IsAt(11, -2));
    EXPECT_THAT(parts()[2]->sheetPosition(), IsAt(0.5f, 15.4f)) << "not selected";
    const auto wire = elementCast<Track>(store().elementList().back());
    // The ends stay on the pins, 5 from the middles: -10 + 5 = -5 and 11 - 5 = 6.
    EXPECT_THAT(wire->schematicCoordList.front(), IsAt(-5, 0));
    EXPECT_THAT(wire->schematicCoordList.back(), IsAt(6, -2));
    EXPECT_EQ(snippetCount(), snippets + 1);
    const QString snapped = describeBoard();

    ui().tap("bt_undo");
    EXPECT_EQ(describeBoard(), offGrid);
    ui().tap("bt_redo");
    EXPECT_EQ(describeBoard(), snapped);
    expectSameAfterReopening();
}

TEST_F(SheetScreen, ReadsAValueAsItIsTypedAndAppliesItWithEnter) {
    openNewSheet(InputMode::Mouse);
    placeParts({{0, 0}});
    ui().tap(at({0, 1}));
    const size_t snippets = snippetCount();

    ui().fill("input_value", "4k7");
    ui().key(Qt::Key_Return);
    EXPECT_THAT(titles(), ElementsAre("R1 4.7k\u2126"));
    EXPECT_EQ(ui().text("input_value"), "4.7");
    EXPECT_EQ(ui().item("prefix_dropdown")->property("displayText").toString(), "k\u2126");
    EXPECT_EQ(ui().text("selectionText"), "Selected: 1") << "Enter is the field's";

    // A decimal comma is refused rather than guessed at, and the text stays for the user to mend.
    ui().fill("input_value", "4,7k");
    ui().tap("applyButton");
    EXPECT_EQ(ui().text("input_value > error"), "Type a number, such as 47k, 4k7 or 100n");
    EXPECT_EQ(ui().text("input_value"), "4,7k");
    // type() does not clear the field as fill() would, so the result is "47k" only if the old text
    // was selected.
    ui().type("47k");
    EXPECT_EQ(ui().text("input_value"), "47k") << "the refused text is selected in the field, ready to be typed over";
    ui().fill("input_value", "ten");
    // Key_Enter is the one on the number pad; Key_Return was used above. Both must apply the
    // value.
    ui().key(Qt::Key_Enter);
    EXPECT_TRUE(ui().isShown("input_value > error"));
    ui().screenshotBothSizes("schematic-value-unreadable");
    EXPECT_THAT(titles(), ElementsAre("R1 4.7k\u2126"));
    // Refused texts leave no snippet; the only new one is from 4k7.
    EXPECT_EQ(snippetCount(), snippets + 1);

    // Three presses empty the field whether "ten" is selected as a whole or goes letter by letter.
    for (int letter = 0; letter < 3; ++letter)
        ui().key(Qt::Key_Backspace);
    ui().type("100n");
    EXPECT_FALSE(ui().isShown("input_value > error")) << "the message goes once the text can be read";
    ui().key(Qt::Key_Return);
    EXPECT_THAT(titles(), ElementsAre("R1 100n\u2126"));
    expectSameAfterReopening();
}

TEST_F(SheetScreen, GivesCapacitorsFaradsAndCoilsHenries) {
    openNewSheet(InputMode::Mouse);
    for (const auto& [file, place] : {std::pair("Capacitors/capacitor-0805.lbr", MetricCoord{-10, 0}),
                                      std::pair("Inductors/inductor-0805.lbr", MetricCoord{10, 0})}) {
        const QByteArray library = readFile(sourcePath(QString("resources/parts/") + file));
        SchematicEditorInputHandler::Instance().placePart(SchematicElementBuilder({.xml = library}).build());
        ui().tap(at(place));
        // Ends the placing after one tap, so that the next file starts afresh.
        ui().key(Qt::Key_Escape);
    }
    ui().tap("bt_select");
    EXPECT_THAT(titles(), ElementsAre("C1 ", "L1 "));
    ui().screenshotBothSizes("schematic-capacitor-and-coil");
    const size_t snippets = snippetCount();

    // An empty message means that the value is accepted.
    struct Typed {
        MetricCoord part;
        const char* text;
        QStringList titles;
        const char* message = "";
    };
    // The rows run in order on the same two parts, so the titles in each row include what earlier
    // rows applied. A refused row repeats the titles before it. A bare prefix such as 10u takes
    // the part's own unit.
    const Typed typed[] = {
        {{-10, 0}, "10u", {"C1 10\u00b5F", "L1 "}},
        {{-10, 0}, "100 nF", {"C1 100nF", "L1 "}},
        {{-10, 0}, "4.7mH", {"C1 100nF", "L1 "}, "This part takes a value in F"},
        {{-10, 0}, "2.2k\u2126", {"C1 100nF", "L1 "}, "This part takes a value in F"},
        {{-10, 0}, "10uF", {"C1 10\u00b5F", "L1 "}},
        {{10, 0}, "4.7mH", {"C1 10\u00b5F", "L1 4.7mH"}},
        {{10, 0}, "100 nF", {"C1 10\u00b5F", "L1 4.7mH"}, "This part takes a value in H"},
        {{10, 0}, "47u", {"C1 10\u00b5F", "L1 47\u00b5H"}},
    };
    for (const auto& [part, text, shown, message] : typed) {
        ui().tap(at(part));
        ui().fill("input_value", text);
        ui().key(Qt::Key_Return);
        EXPECT_THAT(titles(), testing::ElementsAreArray(shown)) << text;
        // A hidden error counts as no message, so accepted rows also check that an earlier refusal
        // has gone from view.
        EXPECT_EQ(ui().isShown("input_value > error") ? ui().text("input_value > error") : "", message) << text;
    }
    EXPECT_EQ(ui().item("prefix_dropdown")->property("displayText").toString(), "\u00b5H");
    // Five of the eight rows are accepted, and each makes one snippet.
    EXPECT_EQ(snippetCount(), snippets + 5);

    // One value does not fit both.
    ui().tap(at({-10, 0}), Qt::ControlModifier);
    // The coil is still selected from the last row and Ctrl adds the capacitor. Without a unit,
    // "1" could mean farads or henries, so nothing is applied.
    ui().fill("input_value", "1");
    ui().tap("applyButton");
    EXPECT_EQ(ui().text("input_value > error"), "The selected parts take values in different units");
    ui().screenshotBothSizes("schematic-value-units-differ");
    EXPECT_EQ(snippetCount(), snippets + 5);
    expectSameAfterReopening();
}

TEST_F(SheetScreen, SelectsAllThatItShowsAndNothingOfTheBoardAlone) {
    openNewProject();
    CreateAction().ApplyForElementList(SampleBoard::elements(SampleBoard::Texts::With));
    switchEditor(PcbLevels::SCHEMATIC_EDITOR);
    placeParts({{0, 0}});
    const ElementList before = store().elementList();
    // An element is on the sheet if it has a symbol, or if it is a wire with a route there. A
    // track with an empty route exists on the board alone.
    const auto onSheet = [](const ElementPtr& element) {
        const auto* wire = element->as<Track>();
        return element->schSymbol || (wire && !wire->schematicCoordList.empty());
    };
    // These two counts make sure that both kinds are present; otherwise the checks below would
    // prove little.
    ASSERT_GT(std::ranges::count_if(before, onSheet), 1) << "the part and the board's pads";
    const auto boardOnly = std::ranges::count_if(before, std::not_fn(onSheet));
    ASSERT_GT(boardOnly, 5) << "the board, its texts, outlines, polygons and tracks";

    ui().key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ui().text("selectionText"), "Selected: " + QString::number(std::ranges::count_if(before, onSheet)));
    ui().key(Qt::Key_Delete);
    EXPECT_TRUE(std::ranges::none_of(store().elementList(), onSheet));
    // The number left must match too, as deleting the whole board would also leave nothing of the
    // sheet.
    EXPECT_EQ(std::ssize(store().elementList()), boardOnly);
    expectSameAfterReopening();
}

TEST_F(SheetScreen, OffersAReaderNoEdit) {
    openNewSheet();
    placeParts({{0, 0}});
    // The role changes only after the part is placed, since a reader has no way to place one.
    project.setCurrentAccess(AccessControll::READER);
    projects().updateProject(project);
    // Selecting still works for a reader. It also matters for the checks below, as the value panel
    // would otherwise be hidden for want of a selection.
    ui().tap(at({0, 1}));
    EXPECT_EQ(ui().text("selectionText"), "Selected: 1");
    for (const char* control : {"bt_rubberwire", "bt_macro", "actionsPanel", "valuePanel"})
        EXPECT_FALSE(ui().isShown(control)) << control;
    // An editor by touch has four tools, a reader two.
    EXPECT_EQ(toolButtonsShown(), 2);
}

} // namespace
} // namespace lumetra::test
