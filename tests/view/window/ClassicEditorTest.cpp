/*
 * Runs the layout editor in its Classic and Unified designs through taps, drags and typed values,
 * and checks the panels' places, the recorded edits and the resulting elements. openIn() puts the
 * design in the configuration and then opens a new project. Tests of BothOlderEditors do this in
 * SetUp with their parameter, those of OlderEditor call it themselves. Many tests compare
 * snippetCount() before and after, to show that an action recorded exactly the expected edits or
 * none. The last test needs no editor and works on a numeric input object directly.
 */
#include "app/dialogs/DialogManager.h"
#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"
#include "editor/selection/Selector.h"
#include "model/elements/Board.h"
#include "model/elements/Pad.h"
#include "model/elements/Rectangle.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "model/layers/PCBLayer.h"
#include "support/LayoutEditorTest.h"
#include "sync/PcbNetworkManager.h"
#include "view/panels/PcbInputScript.h"

namespace lumetra::test {
namespace {

class OlderEditor : public LayoutEditorTest {
protected:
    // The design must be set before the project is opened. A toast left over from opening is
    // dismissed, so that it neither covers controls nor is taken for a later one.
    void openIn(Design design, InputMode mode = InputMode::Touch) {
        configuration.design = design;
        openNewProject(mode);
        ToastManager::Instance().dismiss();
    }

    // Settles the window first, because a panel still on its way would give a rectangle that is
    // soon outdated. The result is in window coordinates, with y growing downwards.
    QRectF rectOf(const QString& selector) {
        ui().settle();
        const QQuickItem* item = ui().item(selector);
        return item->mapRectToScene(item->boundingRect());
    }

    void select(const ElementList& elements) {
        chooseTool("bt_select");
        Selector::Instance().AddAllToSelection(elements);
    }

    static EditorMode mode() { return PcbEditorSettings::Instance().ActiveMode(); }
    // Needs at least one element in the store, since back() of an empty list is undefined.
    static ElementPtr newest() { return store().elementList().back(); }
};

class BothOlderEditors : public OlderEditor, public testing::WithParamInterface<Design> {
protected:
    void SetUp() override { openIn(GetParam()); }

    void screenshots(const QString& name) {
        ui().screenshotBothSizes((GetParam() == Design::Classic ? "classiceditor-bar-" : "classiceditor-unified-") +
                                 name);
    }
};

INSTANTIATE_TEST_SUITE_P(Designs, BothOlderEditors, testing::Values(Design::Classic, Design::Unified),
                         [](const auto& info) { return info.param == Design::Classic ? "Classic" : "Unified"; });

TEST_P(BothOlderEditors, EditsThatWaitForTheServerAreCountedInTheBottomBarUntilTheyArrive) {
    PcbNetworkManager::Instance().Reinitialize();
    // With the server gone, the two pads added next stay queued and must be counted as 2.
    server().kill();
    add(newPad({20, 20}));
    add(newPad({30, 20}));
    ui().waitFor("unsentEdits");
    for (const QSize size : {WindowDriver::TABLET, WindowDriver::PHONE}) {
        ui().resize(size);
        EXPECT_EQ(ui().text("unsentEditsCount"), "2") << size.width();
        EXPECT_TRUE(QRectF(QPointF(), size).contains(rectOf("unsentEdits"))) << size.width();
    }
    ui().resize(WindowDriver::TABLET);
    screenshots("unsent-edits");

    server().restart();
    // The indicator may go only when the queue has been emptied, so the test waits for the queue
    // before looking at it.
    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    EXPECT_FALSE(ui().isShown("unsentEdits"));
}

/// A drop in a window of 1280 by 800, whose bottom bar begins at 744.
struct Drop {
    QPointF pointer;
    Qt::Edge edge;
    /// This point of the panel, as a fraction of it, comes to lie on `lands`.
    QPointF pivot;
    QPointF lands;

    // For a drop at the bottom, pivot 0.5, 1 with lands 500, 744 means that the middle of the
    // panel's lower side sits at 500, 744. One pixel of rounding is allowed.
    void expectOn(const QRectF& panel) const {
        EXPECT_NEAR(panel.x() + pivot.x() * panel.width(), lands.x(), 1);
        EXPECT_NEAR(panel.y() + pivot.y() * panel.height(), lands.y(), 1);
    }
    // Unit vector from the edge into the window: 1, 0 for the left edge and 0, -1 for the bottom
    // one.
    QPointF inwards() const {
        return {qreal(edge == Qt::LeftEdge) - (edge == Qt::RightEdge),
                qreal(edge == Qt::TopEdge) - (edge == Qt::BottomEdge)};
    }
};

// Away from corners, a panel is centred on the pointer along its edge; near a corner it fits into
// the corner. Corners count as left or right edges, so the panel stands upright there. Pointers at
// the bottom land on 744, above the bar, and not on the window's end at 800.
constexpr Drop DROPS[] = {
    {{600, 19}, Qt::TopEdge, {0.5, 0}, {600, 0}},        {{1261, 19}, Qt::RightEdge, {1, 0}, {1280, 0}},
    {{1261, 400}, Qt::RightEdge, {1, 0.5}, {1280, 400}}, {{1270, 725}, Qt::RightEdge, {1, 1}, {1280, 744}},
    {{500, 780}, Qt::BottomEdge, {0.5, 1}, {500, 744}},  {{19, 725}, Qt::LeftEdge, {0, 1}, {0, 744}},
    {{19, 350}, Qt::LeftEdge, {0, 0.5}, {0, 350}},       {{5, 5}, Qt::LeftEdge, {0, 0}, {0, 0}},
};

TEST_F(OlderEditor, TheCaretIsAsWideAsTheDisplayAsks) {
    openIn(Design::Classic);
    QObject* scaler = nullptr;
    // The scaler is not an ancestor of the menu but a direct child of one, so each ancestor's own
    // children are searched on the way up.
    for (const QQuickItem* item = ui().item("editorMenu"); item && !scaler; item = item->parentItem())
        scaler = item->findChild<QObject*>("editorScaler", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(scaler);
    chooseTool("bt_throughhole");
    // The smaller the display is said to be, the more pixels the caret needs to stay visible: 3 at
    // 5 centimetres, 1 at 20.
    for (const auto& [centimeters, width] : {std::pair{5.0f, 3}, {7.0f, 2}, {20.0f, 1}}) {
        scaler->setProperty("displayHeightInCentimeters", centimeters);
        ui().tap("width");
        ui().key(Qt::Key_End);
        EXPECT_EQ(ui().item("width > caret")->width(), width) << centimeters;
    }
}

TEST_F(OlderEditor, ThePhonesBackKeyDoesNotCountWhileTheLayerMenuIsUnfolded) {
    openIn(Design::Unified);
    const QString hint = "Press again to exit the editor.";
    ui().tap("layerFab");
    AppShell::Instance().pressBack();
    EXPECT_NE(ToastManager::Instance().lastText(), hint);
    // This tap folds the menu again, and only now does the back key bring up the hint.
    ui().tap("layerFab");
    AppShell::Instance().pressBack();
    EXPECT_EQ(ToastManager::Instance().lastText(), hint);
}

TEST_F(OlderEditor, TheMenuSnapsToEveryEdgeAndCornerWhereItsGhostShowed) {
    openIn(Design::Classic);
    chooseTool("bt_track");
    const size_t before = snippetCount();
    for (const Drop& drop : DROPS) {
        SCOPED_TRACE(testing::Message() << drop.pointer.x() << ", " << drop.pointer.y());
        ui().press(ui().reach("editorMenu > grip"));
        // In the middle of the window no edge is near, so no ghost may show although the menu is
        // being dragged.
        ui().moveTo({640, 300});
        EXPECT_FALSE(ui().isShown("ghostPanel"));
        ui().moveTo(drop.pointer);
        // The ghost is measured before the release, because it disappears with it.
        const QRectF ghost = rectOf("ghostPanel");
        if (drop.edge == Qt::BottomEdge)
            ui().screenshot("classiceditor-ghost");
        ui().release();

        const QRectF menu = rectOf("editorMenu");
        drop.expectOn(menu);
        EXPECT_EQ(menu, ghost);
        EXPECT_FALSE(ui().isShown("ghostPanel"));
        // At the top and the bottom the menu lies flat, at the sides it stands upright.
        EXPECT_EQ(menu.width() > menu.height(), drop.inwards().y() != 0);
        // The row unfolds away from the edge, one button of 48 pixels further in. At the left edge
        // the difference is 48, 0, at the bottom 0, -48.
        EXPECT_EQ(rectOf("bt_rubberwire").center() - rectOf("bt_track").center(), drop.inwards() * 48);
    }

    // The last drop left the menu upright at the left edge. At 1260 it is one pixel short of the
    // 1261 that snaps above, so it floats, and its row still opens to the right.
    ui().drag(ui().reach("editorMenu > grip"), {1260, 200});
    EXPECT_EQ(ui().reach("editorMenu > grip").y(), 200);
    EXPECT_GT(rectOf("bt_rubberwire").x(), rectOf("bt_track").x()) << "20 pixels from the edge is not near it";
    EXPECT_EQ(snippetCount(), before);
    EXPECT_FALSE(ui().isShown("bt_upper_menu_apply")) << "no drag reached the track tool";
}

TEST_P(BothOlderEditors, TheRowOfPartsHoldsTheChecksAndTheRouteTest) {
    ui().tap("bt_macro");
    // Escape must leave no dialog open, as one would cover the buttons tapped next, but the row of
    // parts has to stay unfolded.
    ui().key(Qt::Key_Escape);
    ASSERT_FALSE(DialogManager::Instance().hasOpenDialog());
    screenshots("checks");
    tapTheChecks([] {});
    EXPECT_TRUE(ui().isShown("bt_autoroute")) << "the row stays open";
}

TEST_P(BothOlderEditors, TheStatusTextsLieSideBySideBeforeThePointerMoves) {
    for (const QSize size : {WindowDriver::TABLET, WindowDriver::PHONE}) {
        ui().resize(size);
        EXPECT_TRUE(ui().isShown("positionText") && ui().isShown("gridText")) << size.width();
        // The position text must have its place even before a pointer has given it a position, or
        // the two texts would overlap.
        EXPECT_LE(rectOf("positionText").right(), rectOf("gridText").left()) << size.width();
    }
}

TEST_P(BothOlderEditors, ThePropertiesSnapFoldAndStayInAShrinkingWindow) {
    chooseTool("bt_throughhole");
    // Moves the menu away from its edge, so that the properties panel is tried at the edges on its
    // own.
    ui().drag(ui().reach("editorMenu > grip"), {900, 150});
    for (const Drop& drop : DROPS) {
        SCOPED_TRACE(testing::Message() << drop.pointer.x() << ", " << drop.pointer.y());
        ui().drag(ui().reach("sidebar"), drop.pointer);
        const QRectF panel = rectOf("properties");
        drop.expectOn(panel);
        // The sidebar, by which the panel is dragged, lies on the side facing the edge. At the
        // right edge `inwards` is -1, 0 and the sidebar is right of the centre, so the product is
        // negative.
        EXPECT_LT(QPointF::dotProduct(rectOf("sidebar").center() - panel.center(), drop.inwards()), 0);
        EXPECT_TRUE(panel.contains(rectOf("shape")) && panel.contains(rectOf("applyButton")));
        if (GetParam() == Design::Classic) {
            // The Classic panel is 300 thick, measured across the edge it sits at: the width at
            // the sides, the height at the top and the bottom.
            EXPECT_EQ(drop.inwards().x() != 0 ? panel.width() : panel.height(), 300);
        }
        if (drop.edge == Qt::TopEdge)
            screenshots("top");
    }

    ui().drag(ui().reach("sidebar"), {1275, 700});
    // The tap folds the panel to its narrow strip. Choosing another tool changes the title but
    // must not unfold it, so the width field stays hidden.
    ui().tap("sidebar");
    chooseTool("bt_arc");
    EXPECT_TRUE(ui().isShown("=Arc settings*"));
    EXPECT_FALSE(ui().isShown("width"));
    EXPECT_EQ(rectOf("properties").width(), GetParam() == Design::Classic ? 37.5 : 36);
    ui().resize({915, 412});
    // Both panels must fit above the bottom bar of the smaller window, though they were placed in
    // a larger one. The 0.01 absorbs rounding.
    for (const char* panel : {"properties", "editorMenu"})
        EXPECT_TRUE(QRectF(0, 0, 915, rectOf("bottom_panel").y() + 0.01).contains(rectOf(panel))) << panel;
}

TEST_F(OlderEditor, OneRowIsOpenAndItsLastChoiceRepresentsIt) {
    openIn(Design::Classic);
    EXPECT_FALSE(ui().isShown("bt_circle"));
    chooseTool("bt_circle");
    EXPECT_EQ(mode(), EditorMode::CIRCLE);
    // The chosen button takes the place of its row's button in the menu, so both have the same
    // rectangle.
    EXPECT_EQ(rectOf("bt_circle"), rectOf("shape_panel"));
    EXPECT_TRUE(ui().isShown("bt_circle > selectionlayer") && ui().isShown("bt_area"));
    ui().screenshotBothSizes("classiceditor-row");

    chooseTool("bt_smd");
    // Opening the other row closes this one. The circle stays in sight because it represents its
    // row, while its neighbour is hidden.
    EXPECT_TRUE(ui().isShown("bt_circle") && !ui().isShown("bt_area"));
    ui().key(Qt::Key_Escape);
    EXPECT_TRUE(ui().isShown("bt_select > selectionlayer")) << "the mark follows the tool";

    ui().tap("layerFab");
    ui().screenshotBothSizes("classiceditor-layers");
    ui().tap(QString("fab_layer%1").arg(PCBLayer::SILKSCREEN_TOP.number()));
    // An SMD pad lies on copper, so its tool is disabled while a silkscreen layer is active.
    EXPECT_FALSE(ui().item("bt_smd")->isEnabled());
}

TEST_P(BothOlderEditors, APadTakesItsPropertiesBeforeAndAfterItIsPlaced) {
    EXPECT_FALSE(ui().isShown("properties"));
    chooseTool("bt_throughhole");
    const size_t before = snippetCount();
    enter("width", "4");
    enter("height", "3");
    enter("drilling", "5");
    // The copper is 4 by 3, so a drilling of 5 is cut down to the smaller side, 3.
    EXPECT_EQ(ui().text("drilling"), "3.000") << "no larger than the copper";
    enter("drilling", "1.2");
    ui().choose("shape", "Octagonal");
    // Values entered before placing only prepare the next pad and must not be recorded as edits.
    EXPECT_EQ(snippetCount(), before);
    ui().tap(at({20, 25}));
    const auto pad = elementCast<Pad>(newest());
    EXPECT_EQ(pad->middleShape.shape, ShapeType::Octagonal);
    EXPECT_EQ(pad->middleShape.width, 4);
    EXPECT_EQ(pad->hole.width, 1.2f);

    chooseTool("bt_select");
    EXPECT_EQ(ui().isShown("properties"), GetParam() == Design::Classic) << "only the bar keeps what it showed";
    ui().tap(at(pad->position));
    EXPECT_FALSE(ui().isShown("behaviourPanel"));
    screenshots("pad");
    ui().fill("width", "6");
    ui().tap("applyButton");
    EXPECT_EQ(pad->middleShape.width, 6);
    // One edit for placing the pad and one for its width.
    EXPECT_EQ(snippetCount(), before + 2);
    // Text that is no number is refused and the position in x stays, whereas the 30 entered next
    // is taken.
    enter("posX", "far");
    enter("posY", "30");
    EXPECT_EQ(pad->position.y, 30);
    EXPECT_NEAR(pad->position.x, 20, 1);
    ui().tap("bt_undo");
    // The first undo takes back posY and the second the width, from 6 to 4. Had the refused entry
    // in posX been recorded, two steps would not reach that far.
    ui().tap("bt_undo");
    EXPECT_EQ(ui().text("width"), "4.000");

    ui().tap("bt_delete");
    EXPECT_FALSE(pad->isInStore());
    // With nothing selected any more, the panel that was hidden during the selection comes back.
    ui().waitFor("behaviourPanel");
}

TEST_P(BothOlderEditors, AnEntryChangesOnlyTheSelectedKindAndNoOtherValue) {
    const ElementPtr fine = newPad({10, 10});
    // The height has more digits than the three decimals a field shows. If an entry wrote back
    // every field, it would come out rounded.
    fine->as<Pad>()->middleShape.height = 1.23456f;
    const ElementList pads{add(fine), add(newPad({20, 10}))};
    const ElementPtr track = add(newTrack({{10, 20}, {20, 20}}));
    const float trackWidth = track->as<Track>()->width;
    // The track comes first in the selection, yet the panel shows the settings of the pads.
    select({track, pads[0], pads[1]});
    EXPECT_TRUE(ui().isShown("=Pad settings*"));

    const size_t before = snippetCount();
    enter("width", "nan");
    EXPECT_EQ(snippetCount(), before);
    enter("width", "99");
    // The 99 is limited to 50, and changing both pads counts as one edit, so a single undo would
    // cover them.
    EXPECT_EQ(snippetCount(), before + 1);
    for (const ElementPtr& pad : pads) {
        EXPECT_EQ(pad->as<Pad>()->middleShape.width, 50);
        EXPECT_EQ(pad->as<Pad>()->middleShape.height, 1.23456f);
    }
    EXPECT_EQ(track->as<Track>()->width, trackWidth);
}

TEST_P(BothOlderEditors, TheWidthGoesToTheShapeBeingDrawnAndTheBoardKeepsItsLimits) {
    const float trackWidth = Track::Prototype().width;
    chooseTool("bt_rect");
    EXPECT_TRUE(ui().isShown("=Track settings*"));
    enter("width", "1.5");
    ui().drag(at({10, 10}), at({30, 20}));
    // Depending on the editor, a drawn shape may wait for confirmation; the button is tapped only
    // where it appears.
    if (ui().isShown("bt_upper_menu_apply"))
        ui().tap("bt_upper_menu_apply");
    EXPECT_EQ(newest()->as<Rectangle>()->width, 1.5f);
    // The panel carries the title of the track settings while a rectangle is drawn, but the width
    // for new tracks must not change with it.
    EXPECT_EQ(Track::Prototype().width, trackWidth);

    chooseTool("bt_board");
    ui().tap("rasterUp");
    EXPECT_EQ(ui().text("gridText"), "Grid: 2.540mm");
    ui().tap("rasterUp");
    // The second step shows 5.000 in the field, but the grid in use stays at 2.540.
    EXPECT_EQ(ui().text("raster"), "5.000");
    EXPECT_EQ(ui().text("gridText"), "Grid: 2.540mm") << "past the limit nothing is applied";
    enter("width", "600");
    // A width of 600 is cut to the limit of 500.
    EXPECT_EQ(Board::Instance().width, 500);
    screenshots("board");

    const QString board = describeBoard();
    reopen();
    // The board is compared in full after reopening, so the limited values must also be the stored
    // ones.
    EXPECT_EQ(describeBoard(), board);
}

TEST_F(OlderEditor, AToastLeavesTheSelectionPanelInSight) {
    openIn(Design::Classic);
    select({add(newPad({20, 20}))});
    ToastManager::Instance().show("Saved");
    for (const QSize size : {WindowDriver::TABLET, WindowDriver::PHONE}) {
        // The toast has to end above the panel's upper side.
        ui().resize(size);
        EXPECT_LE(rectOf("toast").bottom(), rectOf("selectionUIPanel").top()) << size.width();
    }
    ui().screenshotBothSizes("classiceditor-toast");
    ui().resize(WindowDriver::TABLET);
    ToastManager::Instance().dismiss();
}

TEST_F(OlderEditor, SeveralTextsShareSizeAndRotationButNotTheirString) {
    openIn(Design::Unified, InputMode::Mouse);
    chooseTool("bt_text");
    ElementList texts;
    for (const auto& [string, y] : {std::pair{"VCC", 10.f}, {"GND", 20.f}}) {
        // The string is entered before the tap and goes to the text placed next, so the two texts
        // differ.
        enter("text", string);
        ui().tap(at({20, y}));
        texts.push_back(newest());
    }
    ui().screenshotBothSizes("classiceditor-text");
    chooseTool("bt_zoom");
    Selector::Instance().AddAllToSelection(texts);
    // With several texts selected the string field is hidden, since one entry would overwrite them
    // all.
    EXPECT_FALSE(ui().isShown("properties > text"));
    enter("rotation", "450");
    EXPECT_EQ(texts[0]->as<Text>()->textString, "VCC");
    EXPECT_EQ(texts[1]->as<Text>()->textString, "GND");
    // The angle is brought into one turn: 450 less 360 leaves 90, in the element as well as in the
    // field.
    EXPECT_EQ(texts[1]->as<Text>()->rotation, 90);
    EXPECT_EQ(ui().text("rotation"), "90.0");
}

TEST_F(OlderEditor, AReaderGetsNothingThatEdits) {
    openIn(Design::Classic);
    add(newPad({20, 20}));
    reopenAsReader();
    // A reader can still select, so the panels that would act on a selection are put to the test
    // here.
    Selector::Instance().SelectAll();
    for (const char* control : {"properties", "actionsPanel", "selectionUIPanel", "bt_track", "bt_undo"})
        EXPECT_FALSE(ui().isShown(control)) << control;
    // The ruler changes nothing in the design and stays available, while the board tool is hidden.
    chooseTool("bt_ruler");
    EXPECT_FALSE(ui().isShown("bt_board"));
}

TEST_F(OlderEditor, ExportsAndSlidesOverToTheSchematic) {
    openIn(Design::Unified);
    exportOnScreen(ui(), "img");
    // The export ends with an alert that has to be closed before the switch can be tapped.
    ui().tap("alert > =OK");
    ToastManager::Instance().dismiss();
    ui().tap("animatedEditorSwitch");
    waitForScene(PcbLevels::SCHEMATIC_EDITOR);
}

TEST_F(OlderEditor, ANumericInputLimitsConvertsAndRefuses) {
    start();
    PcbInputScript input;
    // Empty means that no valueEntered signal came. `entered` clears it before each try, so an
    // older value cannot pass for a new one.
    std::optional<float> heard;
    QObject::connect(&input, &PcbInputScript::valueEntered, [&](float value) { heard = value; });
    const auto entered = [&](const char* text) {
        heard.reset();
        input.setText(text);
        input.OnEndEdit();
        return heard;
    };
    EXPECT_EQ(entered(""), std::nullopt);
    EXPECT_EQ(input.text(), "--");
    EXPECT_EQ(entered("1000"), 999.99f);
    input.minValueSetting = 0.01f;
    // While isMinValueEnabled is false, the minimum itself is not allowed, and 0.01 becomes the
    // next step, 0.02. Once it is true, an entry of 0 is raised to exactly 0.01.
    EXPECT_EQ(entered("0.01"), 0.02f);
    input.isMinValueEnabled = true;
    EXPECT_EQ(entered("0"), 0.01f);

    input.setValue(1.004f);
    // The field shows 1.004 as 1.00. Confirming the shown text must not cut the value to 1, and
    // the other entries are blank, no number, not finite or too large for a float, so the old
    // value returns without a signal.
    for (const char* text : {"1.00", "", "wide", "inf", "NaN", "1e99"}) {
        EXPECT_EQ(entered(text), std::nullopt) << text;
        EXPECT_EQ(input.text(), "1.00");
        EXPECT_EQ(input.getValue(), 1.004f);
    }

    // The text is set without ending the edit, so the change of units below meets an entry in
    // progress: only the unit changes, not the digits.
    input.setText("10");
    PcbEditorSettings::Instance().setActiveUnitSystem(UnitSystem::IMPERIAL_MIL);
    EXPECT_EQ(input.text() + input.unit(), "10mil") << "what is being typed stays";
    input.resetToLastValue();
    // The value is kept in millimetres: 1.004 divided by 0.0254 is about 39.53 mil, shown with one
    // decimal.
    EXPECT_EQ(input.text(), "39.5");
    // Entries are converted back in the same way, so 100 mil are reported as 2.54.
    EXPECT_FLOAT_EQ(entered("100").value(), 2.54f);
}

} // namespace
} // namespace lumetra::test
