/*
 * Drives the layout editor's window with taps, drags and keys, then compares what is on show with
 * the element store, the toasts, the server and the pixels of a screenshot. Cases normally begin
 * with the fixture's openNewProject, after which the store already holds one element, so expected
 * counts are one above what a test draws. Input takes the path of a user: object names find the
 * controls, and at() turns board millimetres into window points. Where a second person or device
 * matters, a ClientProcess commits to the same server, and the test waits until that is sent
 * before it looks for the effect. Editor, settings and toasts are reached through singletons, so a
 * toast that is still up has to be dismissed before a new one can be told from it.
 */
#include "app/dialogs/DialogManager.h"
#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"
#include "base/PcbResourceManager.h"
#include "editor/selection/Selector.h"
#include "model/elements/Board.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Pad.h"
#include "model/layers/LayerManager.h"
#include "protocol/ApiPaths.h"
#include "support/ClientProcess.h"
#include "support/FaultProxy.h"
#include "support/LayoutEditorTest.h"
#include "support/Outcome.h"
#include "support/TestServer.h"
#include "sync/PushableContainer.h"
#include "sync/net/endpoints/ProjectEndpoints.h"
#include "sync/session/LoginDataHolder.h"
#include "view/hud/EditorExit.h"

namespace lumetra::test {
namespace {

using testing::Not;

// Gives the object name of a layer's row. The layers menu and the layer dialog share it, and the
// floating button's entries put "fab_" in front.
QString rowOf(PCBLayer layer) {
    return "layer" + QString::number(layer.number());
}

using Hud = LayoutEditorTest;

// Runs the same drawing once with touch and once with the mouse, since the two modes finish a
// shape by different gestures.
class ToolButtons : public Hud, public testing::WithParamInterface<InputMode> {
protected:
    bool isTouch() const { return GetParam() == InputMode::Touch; }

    /// Taps the corners of a track or a polygon, and finishes it.
    void drawThrough(const CoordList& points) {
        // Each corner is a tap of its own, so a track from (22, 26) to (30, 26) takes two taps and
        // the four-cornered polygon takes four.
        for (const MetricCoord point : points)
            ui().tap(at(point));
        if (isTouch()) {
            ui().tap("bt_upper_menu_apply");
        } else {
            // The hint must be up before the right click, because that click ends the shape and
            // the work it belongs to.
            EXPECT_EQ(ui().text("selectionText"), "Right-click or press Enter to finish");
            ui().click(at(points.back()), Qt::RightButton);
        }
    }

    // An arc takes its two ends first and its bend last. Touch gives both ends in one drag, the
    // mouse in two taps, and the closing tap on the bend is common to both.
    void drawArc(MetricCoord start, MetricCoord end, MetricCoord bend) {
        if (isTouch()) {
            ui().drag(at(start), at(end));
        } else {
            ui().tap(at(start));
            ui().tap(at(end));
        }
        ui().tap(at(bend));
        // Touch needs nothing more here, while the mouse has to end the arc with a right click, as
        // it does for tracks.
        if (!isTouch()) {
            EXPECT_EQ(ui().text("selectionText"), "Right-click or press Enter to finish");
            ui().click(at(bend), Qt::RightButton);
        }
    }
};

TEST_P(ToolButtons, EachPlacesItsElementOnTheChosenLayer) {
    openNewProject(GetParam());
    // With a grid of 1 mm the whole-numbered points below lie on the grid, so no element is
    // shifted away from the point where its colour is looked up.
    PcbEditorSettings::Instance().setRasterSize(1);
    // The view is fixed before drawing and left alone until the screenshot, as both at() and
    // colorAt() depend on it.
    CameraController::Instance().lookAt({30, 15}, 20);
    // The select button belongs to touch. With a mouse a click or a drag selects without it.
    EXPECT_EQ(ui().isShown("bt_select"), isTouch());

    struct Case {
        const char* button;
        ElementKind kind;
        PCBLayer layer;
        std::function<void()> draw;
        /// A point of the element; for a text, none is known.
        std::optional<MetricCoord> inked;
    };
    // The returned closures outlive this call, so they copy the points. The window position is
    // worked out when the closure runs, not while the table is built.
    const auto tap = [this](MetricCoord point) { return [=, this] { ui().tap(at(point)); }; };
    const auto drag = [this](MetricCoord from, MetricCoord to) { return [=, this] { ui().drag(at(from), at(to)); }; };
    using Kind = ElementKind;
    constexpr PCBLayer bottom = PCBLayer::COPPER_BOTTOM_0, top = PCBLayer::COPPER_TOP_0;
    constexpr PCBLayer silk = PCBLayer::SILKSCREEN_TOP;
    // Inked points are chosen to hit paint. The pad's lies 0.55 mm beside the centre to miss the
    // hole, and the outlined rectangle's lies on its edge at y = 16. The circle dragged from (14,
    // 8) to (17, 8) has radius 3, so (14, 11) is on its line. The filled circle needs just a point
    // inside: (22, 9) is about 1.41 from its centre. Rows are sorted by layer, which keeps the
    // visits to the layers menu few.
    const Case cases[] = {
        {"bt_throughhole", Kind::Pad, bottom, tap({12, 26}), {{12.55f, 26}}},
        {"bt_track",
         Kind::Track,
         bottom,
         [this] {
             // Both corners share y = 26, so the midpoint (26, 26) is on the track.
             drawThrough({{22, 26}, {30, 26}});
         },
         {{26, 26}}},
        {"bt_rect", Kind::Rectangle, bottom, drag({12, 16}, {18, 21}), {{15, 16}}},
        {"bt_smd", Kind::SMDPad, top, tap({17, 26}), {{17, 26}}},
        {"bt_filled_rect", Kind::FilledRectangle, top, drag({21, 16}, {27, 21}), {{24, 18}}},
        {"bt_area",
         Kind::Polygon,
         top,
         [this] {
             // The corners go round the outline in order and the first is not repeated. Finishing
             // closes the polygon.
             drawThrough({{30, 16}, {38, 16}, {38, 21}, {30, 21}});
         },
         {{31, 17}}},
        {"bt_circle", Kind::Circle, top, drag({14, 8}, {17, 8}), {{14, 11}}},
        {"bt_filled_circle", Kind::FilledCircle, silk, drag({23, 8}, {26, 8}), {{22, 9}}},
        {"bt_arc",
         Kind::Arc,
         silk,
         [this] {
             // The bend is not on the arc but where the tangents of its ends meet. From (30, 6) to
             // (33, 9) the tangent rises at 45 degrees, which puts the centre at (33, 3) and the
             // radius at 4.24, so the top is at y = 7.24.
             drawArc({30, 6}, {36, 6}, {33, 9});
         },
         {{33, 7.24f}}},
        {"bt_filled_arc",
         Kind::FilledArc,
         silk,
         [this] {
             // Same shape as the arc before, moved 10 mm to the right. Its top is at y = 7.24 and
             // its chord at y = 6, so the probe at 6.7 falls in the filling between them.
             drawArc({40, 6}, {46, 6}, {43, 9});
         },
         {{43, 6.7f}}},
        {"bt_text", Kind::Text, silk, tap({34, 25}), {}},
    };
    for (const Case& each : cases) {
        if (each.layer != LayerManager::Instance().SelectedLayer()) {
            // The first tap unfolds the menu and the last one folds it again, since with touch it
            // stays open after a pick and could cover the board.
            ui().tap("layers");
            ui().tap(rowOf(each.layer));
            ui().tap("layers");
        }
        chooseTool(each.button);
        EXPECT_TRUE(ui().item(each.button)->property("active").toBool()) << each.button;
        each.draw();
    }
    // Leaves the text tool before the picture is taken and the elements are counted, so that
    // neither depends on a tool at work.
    chooseTool("bt_zoom");

    const QImage picture = ui().screenshot(isTouch() ? "hud-tools-touch" : "hud-tools-mouse");
    // An assertion rather than an expectation, as the loop below looks up one element for each
    // case. The extra one was there before drawing began.
    ASSERT_EQ(store().elementList().size(), std::size(cases) + 1) << describeBoard().toStdString();
    for (const Case& each : cases) {
        // No two cases share a kind, so the last element of a kind is the one its button placed.
        const ElementPtr element = store().getLastElementByType(each.kind);
        ASSERT_TRUE(element) << each.button;
        if (each.inked) {
            // A through-hole pad shows its top copper in front of the bottom one.
            const PCBLayer shown = each.kind == Kind::Pad ? top : each.layer;
            EXPECT_THAT(colorAt(picture, *each.inked), Shows(shown.color())) << each.button;
        }
    }
    // Where the strokes of the letters run is not known, so a line through the text is sampled
    // every 0.05 mm, about 80 points between x = 34 and 38. A single hit in the layer's colour is
    // enough.
    int inkedInText = 0;
    for (float x = 34; x < 38; x += 0.05f)
        inkedInText += looksLike(colorAt(picture, {x, 25.7f}), silk.color());
    EXPECT_GT(inkedInText, 0);
}

// The empty prefix leaves the suite's name as it is, and the lambda ends each test's name in Touch
// or Mouse instead of an index.
INSTANTIATE_TEST_SUITE_P(, ToolButtons, testing::Values(InputMode::Touch, InputMode::Mouse),
                         [](const auto& run) { return run.param == InputMode::Touch ? "Touch" : "Mouse"; });

TEST_F(Hud, AToolButtonFirstFinishesTheWorkInHand) {
    openNewProject();
    chooseTool("bt_track");
    ui().drag(at({10, 10}), at({30, 10}));
    ui().screenshotBothSizes("hud-track");
    // The track is still waiting for its apply, so this tap is spent on finishing it. The track
    // tool stays active and the text tool would need a second tap.
    ui().tap("bt_text");
    EXPECT_TRUE(store().getLastElementByType(ElementKind::Track));
    EXPECT_TRUE(ui().item("bt_track")->property("active").toBool());
    EXPECT_FALSE(ui().isShown("bt_upper_menu_apply"));
}

TEST_F(Hud, ATooltipOfTheToolbarComesBesideItsButton) {
    openNewProject(InputMode::Mouse);
    ui().hover(ui().reach("bt_track"));
    QObject* tip = nullptr;
    // The tooltip is searched for again on each poll and may be null at first. The wait ends once
    // it exists and reports itself as opened.
    ASSERT_TRUE(waitUntil([&] {
        tip = ui().item("bt_track")->findChild<QObject*>("toolTip");
        return tip && tip->property("opened").toBool();
    }));
    ui().settle();
    // A popup is not itself an item in the scene, so its rectangle is taken from the content item.
    const auto* shown = tip->property("contentItem").value<QQuickItem*>();
    const QRectF rect = shown->mapRectToScene(shown->boundingRect());
    ui().screenshot("hud-tooltip");
    // Beside means to the right of the whole toolbar and overlapping the button in height. Scene y
    // grows downwards, so the tip's bottom must lie below the button's top and its top above the
    // button's bottom.
    EXPECT_GE(rect.left(), ui().rectOf("toolbar").right());
    EXPECT_GT(rect.bottom(), ui().rectOf("bt_track").top());
    EXPECT_LT(rect.top(), ui().rectOf("bt_track").bottom());
}

TEST_F(Hud, APickedToolTakesItsGroupsPlaceOnTheToolbar) {
    openNewProject();
    ui().tap("bt_area");
    ui().screenshotBothSizes("hud-shapes");
    // This button belongs to another group, so unfolding that one has to fold the shapes away.
    ui().tap("bt_throughhole");
    EXPECT_FALSE(ui().isShown("bt_circle"));
    ui().tap("bt_smd");
    EXPECT_FALSE(ui().isShown("floatingButtonArea"));
    // The path matters: the button has moved from the unfolded area to the toolbar, where a tap on
    // it now unfolds the group with the through-hole tool inside.
    ui().tap("toolbar > bt_smd");
    EXPECT_TRUE(ui().isShown("floatingButtonArea > bt_throughhole"));

    // The picked tool has to survive closing and opening the project, and not just the folding of
    // its group.
    reopen();
    EXPECT_TRUE(ui().item("toolbar > bt_smd")->property("active").toBool());
}

TEST_F(Hud, AGroupUnfoldedOnAPhoneLeavesThePropertiesSheetInSight) {
    openNewProject();
    ui().resize(WindowDriver::PHONE);
    chooseTool("bt_text");
    // The sheet's layout is done only on a later frame.
    ui().settle();
    // A copy of the rectangle at rest, against which the moved and the returned sheet are
    // measured.
    const QRectF sheet = ui().rectOf("properties");
    ui().tap("bt_area");
    ASSERT_TRUE(ui().isShown("floatingButtonArea"));
    // The sheet must end where the unfolded group begins. With its height unchanged, that shows it
    // was pushed up and not squeezed.
    EXPECT_LE(ui().rectOf("properties").bottom(), ui().rectOf("floatingButtonArea").top());
    EXPECT_EQ(ui().rectOf("properties").height(), sheet.height());
    ui().screenshot("hud-group-above-sheet-phone");

    ui().tap("floatingButtonArea > bt_circle");
    EXPECT_FALSE(ui().isShown("floatingButtonArea"));
    EXPECT_EQ(ui().rectOf("properties").bottom(), sheet.bottom()) << "The sheet goes back down";
    ui().resize(WindowDriver::TABLET);
}

TEST_F(Hud, AGroupKeepsItsLastToolWhileTheOtherEditorIsOpen) {
    openNewProject();
    // Two groups are given a tool other than the one they start with, so that a toolbar built
    // afresh on return would show.
    ui().tap("bt_throughhole");
    ui().tap("bt_smd");
    ui().tap("bt_area");
    ui().tap("bt_circle");
    chooseTool("bt_track");
    ui().tap("editorSwitch > =Schematic");
    waitForScene(PcbLevels::SCHEMATIC_EDITOR);
    ui().tap("editorSwitch > =Layout");
    waitForScene(PcbLevels::LAYOUT_EDITOR_PG);
    for (const char* shown : {"toolbar > bt_smd", "toolbar > bt_circle", "toolbar > bt_track"})
        EXPECT_TRUE(ui().isShown(shown)) << shown;
    // Neither may be shown: bt_smd and bt_circle hold the places of these two groups.
    EXPECT_FALSE(ui().isShown("bt_throughhole") || ui().isShown("bt_area"));
    ui().tap("toolbar > bt_smd");
    EXPECT_TRUE(ui().isShown("floatingButtonArea > bt_throughhole"));
}

/// Ada's other device draws while the heartbeat is held, so that only the menu entry can fetch it.
TEST_F(Hud, FetchingTheLatestChangesSaysWhatCameOrWhyNothingCould) {
    // The steps of openNewProject are written out here because the proxy has to go between server
    // and client: it needs the running server's address, and the client must get the proxy's
    // address before it starts.
    startServer();
    FaultProxy proxy{configuration.serverUrl};
    configuration.serverUrl = proxy.url();
    proxy.inject(FaultProxy::Fault::HoldRequest, ApiPaths::HEARTBEAT);
    start();
    signUp("Ada");
    project = createProject("Amplifier");
    open(project);
    auto& toasts = ToastManager::Instance();
    // Old toasts are cleared first, otherwise one left by an earlier fetch with the same words
    // would pass at once. The wait compares the toast on show, while the failure message prints
    // the last one, which may have gone by then.
    const auto fetch = [&](const QString& toast) {
        while (!toasts.text().isEmpty())
            toasts.dismiss();
        ui().tap("settings");
        ui().tap("pull");
        EXPECT_TRUE(waitUntil([&] { return toasts.text() == toast; })) << toasts.lastText().toStdString();
    };

    // This process talks to the server directly and not through the proxy, so the faults strike
    // the editor under test alone.
    ClientProcess otherDevice(server().address(), "Ada", project.uuid);
    otherDevice.commit({creationOf(*newPad({10, 10}))});
    otherDevice.commit({creationOf(*newPad({20, 10}))});
    // A fetch made before both commits have reached the server could report fewer than two
    // changes.
    otherDevice.waitUntilSent();
    fetch(uiText("editor_pull_received", 2));
    ui().screenshotBothSizes("hud-pulled");
    EXPECT_EQ(store().elementList().size(), 3);
    otherDevice.commit({creationOf(*newPad({30, 10}))});
    otherDevice.waitUntilSent();
    // One change has a wording of its own. The fetch after it finds nothing new, which is the
    // third possible answer.
    fetch(uiText("editor_pull_received_one"));
    fetch(uiText("editor_pull_up_to_date"));

    // The held heartbeat stays in force. Now the request behind the menu entry is dropped as well,
    // and the toast has to carry the network's reason inside its own text.
    proxy.inject(FaultProxy::Fault::DropRequest, ApiPaths::GET_SYNC_INFO);
    fetch(uiText("editor_pull_failed", uiText("net_error_unreachable")));
}

/// Bob removes the pad that Ada placed, and her undo says why it changes nothing.
TEST_F(Hud, AnUndoOfWhatSomeoneElseRemovedSaysSo) {
    openNewProject();
    const ElementPtr pad = add(newPad({20, 20}));
    // The pad must have left this device before Bob's deletion arrives at the server, or there
    // would be nothing there for him to remove.
    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    shareProject(project, registerAccount("Bob"), AccessControll::EDITOR);
    ClientProcess bobsDevice(server().address(), "Bob", project.uuid);
    bobsDevice.commit({deletionOf(*pad)});
    bobsDevice.waitUntilSent();
    ui().tap("settings");
    ui().tap("pull");
    // Bob's deletion has to be applied here before the undo, because an undo that still found the
    // pad would remove it and say nothing.
    ASSERT_TRUE(waitUntil([] { return store().elementList().size() == 1; }));

    auto& toasts = ToastManager::Instance();
    // Clears the toast of the pull, so that the text read below can come from the undo.
    while (!toasts.text().isEmpty())
        toasts.dismiss();
    ui().tap("bt_undo");
    EXPECT_EQ(toasts.text(), uiText("undo_found_nothing"));
    ui().screenshotBothSizes("hud-undo-found-nothing");
}

TEST_F(Hud, TheContextToolbarActsOnTheSelection) {
    openNewProject();
    const auto pad = elementCast<Pad>(add(newPad({20, 20})));
    add(newPad({30, 20}));
    chooseTool("bt_select");
    ui().tap(at({20, 20}));
    EXPECT_EQ(ui().text("selectionText"), "UUID: " + pad->uuid);
    EXPECT_EQ(ui().text("gridText"), "Grid: 1.270mm");
    // A tap lands on a whole pixel, so the position may read 19.98 or 20.01 instead of 20. The
    // pattern takes either whole number followed by a point and three characters.
    EXPECT_THAT(ui().text("positionText").toStdString(), testing::MatchesRegex(R"(X:(19|20)\....mm Y:(19|20)\....mm)"));
    const QPointF bar = ui().reach("contextToolbar");
    EXPECT_NEAR(bar.x(), at({20, 20}).x(), 1);
    // The toolbar sits straight above the pad, by 150 pixels less the camera size: at a size of 20
    // that would be 130.
    EXPECT_NEAR(bar.y(), at({20, 20}).y() - 150 + CameraController::Instance().getCameraSize(), 1);
    // A single element cannot be grouped. The button is tapped further down, once two are
    // selected.
    EXPECT_FALSE(ui().isShown("bt_group"));
    ui().screenshotBothSizes("hud-selection");
    // A phone has no room for all three: what gives way is the grid and the position, not the uuid.
    for (const QSize size : {WindowDriver::PHONE, WindowDriver::TABLET}) {
        ui().resize(size);
        EXPECT_FALSE(ui().item("selectionText")->property("truncated").toBool()) << size.width();
        EXPECT_EQ(ui().isShown("positionText"), size == WindowDriver::TABLET);
    }
    ui().tap("bt_rotate");
    // The angle is kept as a positive number, 315 and not the equal -45.
    EXPECT_FLOAT_EQ(pad->rotation, 315);

    // The frame from (15, 15) to (35, 25) takes in both pads, at x = 20 and x = 30.
    ui().drag(at({15, 15}), at({35, 25}));
    EXPECT_EQ(ui().text("selectionText"), "Selected: 2");
    ui().tap("bt_group");
    EXPECT_TRUE(pad->isPartOfTheGroup());
    EXPECT_EQ(ui().text("selectionText"), "UUID: " + pad->getTopLevelParent()->uuid) << "a group is one thing";
    ui().tap("bt_ungroup");
    EXPECT_FALSE(pad->isPartOfTheGroup());
    ui().drag(at({15, 15}), at({35, 25}));
    ui().tap("bt_delete");
    EXPECT_EQ(store().elementList().size(), 1);
    EXPECT_FALSE(ui().isShown("contextToolbar"));
    EXPECT_FALSE(ui().isShown("properties"));
    // One undo brings both pads back, so deleting a selection counts as one step however many
    // elements it holds.
    ui().tap("bt_undo");
    EXPECT_EQ(store().elementList().size(), 3);
    ui().tap("bt_redo");
    EXPECT_EQ(store().elementList().size(), 1);
}

TEST_F(Hud, TheMenuHoldsTheChecksAndTheRouteTest) {
    openNewProject();
    ui().tap("settings");
    ui().screenshotBothSizes("hud-settings-checks");
    // Closes the menu again, because the callback given to tapTheChecks opens it with a tap on the
    // same button.
    ui().key(Qt::Key_Escape);
    tapTheChecks([this] { ui().tap("settings"); });
}

TEST_F(Hud, RaisingTheComplexityAddsItsLayersToTheMenu) {
    openNewProject();
    ui().tap("settings");
    ui().screenshotBothSizes("hud-settings");
    ui().tap("complexityManager");
    EXPECT_EQ(ui().text("setterText"), "Double-sided");
    ui().tap("btnAdd");
    EXPECT_EQ(ui().text("setterText"), "4-layered");
    EXPECT_EQ(ui().findAll("created_layer").size(), 7);
    ui().screenshotBothSizes("hud-complexity");
    ui().tap("dialogSwitch");
    // The dialog has to offer the new inner layer straight after the switch, before the project is
    // closed or reloaded.
    ui().waitFor("layerSelectorDialog > " + rowOf(PCBLayer::COPPER_TOP_1));
    ui().screenshotBothSizes("hud-layer-dialog");
    ui().key(Qt::Key_Return);

    ui().tap("layers");
    ui().tap(rowOf(PCBLayer::COPPER_BOTTOM_1));
    EXPECT_TRUE(ui().isShown(rowOf(PCBLayer::COPPER_BOTTOM_1) + " > layer_active_label"));
    ui().screenshotBothSizes("hud-layers");
    // Undo takes the raised complexity back and with it the layer that was just made active. The
    // open menu must drop the row at once.
    ui().tap("bt_undo");
    EXPECT_TRUE(ui().isShown("layersMenu")) << "With touch input a menu stays open";
    EXPECT_FALSE(ui().isShown(rowOf(PCBLayer::COPPER_BOTTOM_1)));
}

TEST_F(Hud, HidingALayerRedrawsTheBoard) {
    openNewProject(InputMode::Mouse);
    const PCBLayer layer = add(newTrack({{10, 10}, {30, 10}}))->getAffectedLayers().front();
    // Looking closely at the middle of the track makes sure that the probed pixel is inside the
    // copper.
    CameraController::Instance().lookAt({20, 10}, 5);
    EXPECT_THAT(colorAt({20, 10}), Shows(layer.color()));
    // With the text tool active, a click that reached the board would leave a text there. That is
    // what the last check relies on.
    chooseTool("bt_text");
    ui().tap("layers");
    ui().tap(rowOf(layer) + " > button_visible");
    EXPECT_THAT(colorAt({20, 10}), Not(Shows(layer.color())));

    ui().tap(at({18, 8}));
    EXPECT_FALSE(ui().isShown("layersMenu"));
    EXPECT_FALSE(store().getLastElementByType(ElementKind::Text)) << "The click that closes a menu places nothing";
}

TEST_F(Hud, APadFollowsTheMouseOnlyOnceTheMouseIsOverTheBoard) {
    openNewProject(InputMode::Mouse);
    PcbEditorSettings::Instance().setRasterSize(1);
    // The pad tools come last to bt_smd, so the element that follows the mouse further down is an
    // SMD pad.
    for (const char* tool : {"bt_throughhole", "bt_smd"}) {
        chooseTool(tool);
        EXPECT_EQ(store().temporaryElementList.size(), 0u) << tool << ": nothing to show at the origin";
    }
    ui().screenshotBothSizes("hud-pad-before-the-mouse");
    ui().hover(at({12, 8}));
    const ElementPtr pad = store().getTemporaryElementByType(ElementKind::SMDPad);
    ASSERT_TRUE(pad);
    // On the 1 mm grid the hovered point is a grid point, so the position can be compared exactly.
    EXPECT_EQ(pad->as<PositionablePcbElement>()->position, MetricCoord(12, 8));

    // Once it has been over the board, the next tool starts where the mouse was last seen.
    chooseTool("bt_throughhole");
    const ElementPtr next = store().getTemporaryElementByType(ElementKind::Pad);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->as<PositionablePcbElement>()->position, MetricCoord(12, 8));
}

TEST_F(Hud, EscapeNeverLeavesTheEditorAndOnlyABackKeyThatClosesNothingIsABackPress) {
    openNewProject(InputMode::Mouse);
    const QString hint = "Press again to exit the editor.";
    // Three kinds of things to close: a menu, an unfolded tool group, and a dialog reached through
    // the settings menu.
    for (const QStringList& taps : {QStringList{"layers"}, {"bt_area"}, {"settings", "layerSelector"}}) {
        for (const QString& button : taps)
            ui().tap(button);
        ui().key(Qt::Key_Escape);
        EXPECT_FALSE(ui().isShown("layersMenu") || ui().isShown("floatingButtonArea"));
        EXPECT_FALSE(DialogManager::Instance().hasOpenDialog());
    }
    // Sets up several layers of work for Escape to peel off: a chosen tool, a placed pad and a
    // selection of everything. Four presses are more than enough, so the surplus ones show that
    // Escape at rest does nothing.
    chooseTool("bt_throughhole");
    ui().tap(at({20, 20}));
    ui().key(Qt::Key_A, Qt::ControlModifier);
    for (int press = 0; press < 4; ++press)
        ui().key(Qt::Key_Escape);
    EXPECT_EQ(PcbEditorSettings::Instance().ActiveMode(), EditorMode::SELECT);
    EXPECT_FALSE(Selector::Instance().isAnyItemSelected());
    // A back press handled late would show its hint in this time. Without the wait the check could
    // pass too early.
    runEventsFor(std::chrono::milliseconds(300));
    EXPECT_NE(ToastManager::Instance().lastText(), hint);
    EXPECT_TRUE(projects().project());

    ui().key(Qt::Key_Back);
    EXPECT_EQ(ToastManager::Instance().lastText(), hint);
    // The first press asked for confirmation and the next one leaves. Closing takes a while, so
    // the key is pressed again on each poll until no project is open.
    EXPECT_TRUE(waitUntil([this] {
        ui().key(Qt::Key_Back);
        return !projects().project();
    }));
}

TEST_F(Hud, ThePhonesBackKeyDoesNotCountWhileAMenuIsUnfolded) {
    openNewProject();
    const QString hint = "Press again to exit the editor.";
    for (const char* menu : {"layers", "bt_area"}) {
        ui().tap(menu);
        // Calls the shell directly instead of sending a key event, so this covers the way in that
        // does not pass through the window's key handling.
        AppShell::Instance().pressBack();
        EXPECT_NE(ToastManager::Instance().lastText(), hint) << menu;
        // Folds whatever is still open, so that the next round and the final press start from a
        // bare editor.
        ui().key(Qt::Key_Escape);
    }
    AppShell::Instance().pressBack();
    EXPECT_EQ(ToastManager::Instance().lastText(), hint);
}

TEST_F(Hud, ClosingLeavesACoverAndNothingOfTheDesign) {
    openNewProject();
    chooseTool("bt_track");
    // The track is left without its apply on purpose: closing has to keep unfinished work as well.
    ui().drag(at({10, 10}), at({30, 10}));
    ui().tap("settings");
    ui().tap("backToProjects");
    waitForScene(PcbLevels::MAIN_MENU_PG);
    EXPECT_EQ(store().elementList().size(), 1);
    EXPECT_FALSE(projects().project());
    EXPECT_NE(stored(project).imageUuid, "");

    open(createProject("Filter"));
    EXPECT_EQ(ui().text("projectName"), "Filter");
    EXPECT_EQ(store().elementList().size(), 1);
    // The track was drawn at y = 10, but the 1.27 mm grid moved it to 8 × 1.27 = 10.16, so this is
    // where it would shine through in the new project.
    EXPECT_THAT(colorAt({20, 10.16f}), Not(Shows(PCBLayer::COPPER_BOTTOM_0.color())));
    // Closes Filter and opens Amplifier again, because the fixture's project member still names
    // the first one.
    reopen();
    EXPECT_THAT(colorAt({20, 10.16f}), Shows(PCBLayer::COPPER_BOTTOM_0.color())) << "The unfinished track was kept";
}

TEST_F(Hud, ASecondCloseIsIgnored) {
    openNewProject();
    int covers = 0;
    // Replaces the taking of the cover by a counter, so a second close that got as far as the
    // first would make it 2.
    projects().setCoverCapture([&](int, QObject*, auto) { ++covers; });
    ui().tap("bt_close");
    ui().tap("bt_close");
    EXPECT_EQ(covers, 1);
}

TEST_F(Hud, TheOfflineEditorClosesToTheLoginScreen) {
    // The offline account has to be in the configuration before the client starts. No server is
    // started in this test.
    configuration.offlineUser = "workshop";
    configuration.offlinePassword = "solder";
    start();
    LoginDataHolder::Instance().setCredentials(configuration.offlineUser, configuration.offlinePassword);
    // There is no project to open through the server, so the editor's scene is opened directly.
    openScene(PcbLevels::LAYOUT_EDITOR_PG);
    chooseTool("bt_throughhole");
    ui().tap(at({20, 20}));
    EXPECT_EQ(store().elementList().size(), 2);
    EXPECT_FALSE(ui().isShown("onlineUser"));
    ui().tap("settings");
    EXPECT_TRUE(ui().isShown("fitBoard"));
    EXPECT_FALSE(ui().isShown("pull")) << "nothing to fetch from";
    ui().key(Qt::Key_Escape);
    ui().tap("bt_close");
    // The fixture's close() cannot be used here, as it waits for the main menu.
    waitForScene(PcbLevels::LOGIN_PG);
    EXPECT_EQ(store().elementList().size(), 1);
}

TEST_F(Hud, AReaderSeesNoEditingControlAndUploadsNoCover) {
    openNewProject();
    add(newPad({20, 20}));
    reopenAsReader();

    // The menu is opened first, since its entries in the list below would be out of sight for an
    // editor too while it is folded.
    ui().tap("settings");
    // Tries to select everything, as the context toolbar and the properties appear for a selection
    // and their absence would otherwise prove little.
    ui().key(Qt::Key_A, Qt::ControlModifier);
    // Undo and redo by keyboard must both be refused with an explanation, although their buttons
    // are gone.
    for (const Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        ui().key(Qt::Key_Z, held);
        EXPECT_EQ(ToastManager::Instance().lastText(), "This project is read-only for you.");
    }
    for (const char* control :
         {"bt_select", "bt_throughhole", "bt_track", "bt_area", "bt_text", "bt_macro", "bt_board", "bt_undo", "bt_redo",
          "boardSettings", "complexityManager", "bt_save_macro", "contextToolbar", "properties"})
        EXPECT_FALSE(ui().isShown(control)) << control;
    ui().screenshotBothSizes("hud-reader");
    ui().tap("layerSelector");
    // Without the switch there is no way from the layer dialog to the complexity setting.
    EXPECT_FALSE(ui().isShown("dialogSwitch"));
    ui().tap("dialogAffirmative");
    close();
    EXPECT_EQ(stored(project).imageUuid, "");
}

TEST_F(Hud, ShowsWhoElseIsOnline) {
    openNewProject();
    // Ada herself is the one user shown, so Bob's arrival makes two.
    EXPECT_EQ(ui().findAll("onlineUser").size(), 1);
    shareProject(project, registerAccount("Bob"), AccessControll::EDITOR);
    ClientProcess bob(server().address(), "Bob", project.uuid);
    // Membership alone does not show Bob. It takes his heartbeat, after which his initial appears.
    bob.startHeartbeat();
    ui().waitFor("onlineUsers > =B");
    EXPECT_EQ(ui().findAll("onlineUser").size(), 2);
    ui().screenshotBothSizes("hud-online");
}

TEST_F(Hud, TheFloatingLayerButtonOffersTheBoardsMainLayers) {
    start();
    // The button is shown on its own, without the editor or a project around it.
    showQml("import Lumetra.View; Item { LayerFab { x: 300; y: 700 } }");
    const auto buttonOf = [](PCBLayer layer) { return "fab_" + rowOf(layer); };
    ui().tap("layerFab");
    ui().screenshot("hud-fab");
    ui().tap(buttonOf(PCBLayer::SILKSCREEN_BOTTOM));
    EXPECT_EQ(LayerManager::Instance().SelectedLayer(), PCBLayer::SILKSCREEN_BOTTOM);
    EXPECT_THAT(ui().item("layerFab")->property("iconColor").value<QColor>(), Shows(PCBColorPalette::ReplyBluePrimary));

    ui().tap("layerFab");
    ui().tap("fab_btn_layer_manager");
    // Lowers the board to its simplest form, where the remove button has nothing left to take and
    // is disabled.
    ui().tap("btnRemove");
    EXPECT_FALSE(ui().item("btnRemove")->isEnabled());
    ui().tap("dialogAffirmative");
    ui().tap("layerFab");
    EXPECT_TRUE(ui().isShown(buttonOf(PCBLayer::COPPER_BOTTOM_0)));
    // The bottom silkscreen goes even though it was the selected layer a moment ago.
    EXPECT_FALSE(ui().isShown(buttonOf(PCBLayer::COPPER_TOP_0)) || ui().isShown(buttonOf(PCBLayer::SILKSCREEN_BOTTOM)));
}

TEST_F(Hud, TheAnimatedSwitchLeadsToTheOtherEditor) {
    start();
    // The switch is tried outside the editor, together with the border arrows, so a tap that
    // reaches the other scene shows that the arrows do not catch it.
    showQml("import Lumetra.View; Item { AnimatedEditorSwitch {} BorderArrowsHandler { isVisible: true } }");
    ui().tap("animatedEditorSwitch");
    waitForScene(PcbLevels::LAYOUT_EDITOR_PG);
}

} // namespace
} // namespace lumetra::test
