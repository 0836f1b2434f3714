/*
 * Drives the running app through one long touch session at phone size, from registration to a
 * Gerber and an image export. The fixture starts the server and the app, and the single test then
 * works through the screen while reading results from the app's singletons in the same process.
 * The board description taken once the drawing is done is the yardstick: redo, and later a
 * restart, must both reproduce it. Steps build on one another, so an ASSERT guards those whose
 * failure would make the rest meaningless.
 */
#include "app/dialogs/ToastManager.h"
#include "editor/camera/CameraController.h"
#include "model/elements/Board.h"
#include "model/elements/Pad.h"
#include "model/elements/Polygon.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "model/layers/LayerManager.h"
#include "model/store/PCBElementsHolder.h"
#include "support/BoardScreenTest.h"
#include "support/BrowserSteps.h"
#include "support/EditorSteps.h"
#include "support/Edits.h"
#include "support/Paths.h"
#include "support/Picture.h"
#include "support/Wait.h"
#include "sync/PushableContainer.h"
#include "view/render/EditorCanvas.h"

// A new user draws a small whole board with a finger on a phone-sized window, and finds it again after a restart.
namespace lumetra::test {
namespace {

const QString PROJECT = "Blinky";
constexpr MetricCoord BOARD_SIZE{30, 20};

class PhoneJourney : public BoardScreenTest {
protected:
    PhoneJourney() {
        startServer();
        start();
        ui().resize(WindowDriver::PHONE);
    }

    static PCBElementsHolder& store() { return PCBElementsHolder::Instance(); }

    void tapAt(MetricCoord point) { ui().tap(at(point)); }

    /// The corners of a track or a polygon, then the tick that ends it.
    void drawThrough(const CoordList& points) {
        for (const MetricCoord point : points)
            tapAt(point);
        ui().tap("bt_upper_menu_apply");
    }

    // The ASSERT at the end only leaves this helper, not the test that calls it, so callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE to stop there too.
    void chooseLayer(PCBLayer layer) {
        ui().tap("layers");
        ui().tap("layer" + QString::number(layer.number()));
        // Choosing a layer may leave the menu open; a second tap on its button then closes it, so
        // that it is not in the way of the next taps on the board.
        if (ui().isShown("layersMenu"))
            ui().tap("layers");
        ASSERT_EQ(LayerManager::Instance().SelectedLayer(), layer);
    }

    // The raw pointers own nothing: they outlive the returned vector but not the pads themselves.
    static std::vector<const Pad*> padsOf(const ElementPtr& part) {
        std::vector<const Pad*> pads;
        for (const ElementPtr& member : part->getAllContaining()) {
            if (const Pad* pad = member->as<Pad>())
                pads.push_back(pad);
        }
        return pads;
    }

    // Passing the board's size lets the checks ask for ink at the same board coordinates that were
    // tapped.
    std::map<QString, Picture> exportedGerber() const {
        return Picture::ofExportedGerber(configuration.dataDir, BOARD_SIZE);
    }

    const TestAccount ada = accountOf("Ada");
};

TEST_F(PhoneJourney, DrawsAWholeBoardByTouchAndGetsTheFactorysFiles) {
    registerOnScreen(ui(), ada);
    signInOnScreen(ui(), ada);
    createProjectOnScreen(ui(), PROJECT);
    openProjectOnScreen(ui(), PROJECT);

    resizeBoardOnScreen(ui(), BOARD_SIZE.x, BOARD_SIZE.y);
    ui().tap("settings");
    ui().tap("fitBoard");
    ui().settle();
    ui().screenshot("phone-journey-board");
    // The points tapped below run from {3, 3} to {25, 15}, so this part of the board has to be in
    // view or the taps would miss it.
    ASSERT_TRUE(ContainerRectangle({2, 2}, {28, 18}).isInside(boardView().viewport().visibleArea()));

    chooseToolOnScreen(ui(), "bt_throughhole");
    tapAt({5, 15});
    tapAt({25, 15});
    chooseToolOnScreen(ui(), "bt_track");
    // Starts and ends on the two pads just placed. The later ink check at {10, 15} lies on the
    // first segment, between the pads and not on either.
    drawThrough({{5, 15}, {15, 15}, {25, 15}});
    ASSERT_NO_FATAL_FAILURE(chooseLayer(PCBLayer::COPPER_TOP_0));
    chooseToolOnScreen(ui(), "bt_smd");
    tapAt({15, 5});
    chooseToolOnScreen(ui(), "bt_area");
    // Four corners suffice, without repeating the first; {6, 5}, checked in the export, lies
    // inside them.
    drawThrough({{3, 3}, {9, 3}, {9, 8}, {3, 8}});
    ASSERT_NO_FATAL_FAILURE(chooseLayer(PCBLayer::SILKSCREEN_TOP));
    chooseToolOnScreen(ui(), "bt_text");
    // Set while the tool is chosen but before the tap, so that the text is placed with these
    // letters.
    changePropertyOnScreen(ui(), "properties > text", "HI");
    tapAt({20, 5});

    chooseToolOnScreen(ui(), "bt_macro");
    ui().fill("search", "Resistor");
    ui().tap("macro Resistor Axial 0207 > useMacroButton");
    ui().waitUntilGone("macroDialog");
    ui().screenshot("phone-journey-part");
    // Relies on the part just inserted being the last element in the store.
    const ElementPtr resistor = store().getSchematicElements().back();
    ASSERT_EQ(padsOf(resistor).size(), 2U);
    // It comes at the board's corner, half off the board; its right pad is on the screen.
    const Pad* grip = padsOf(resistor).back();
    chooseToolOnScreen(ui(), "bt_select");
    tapAt(grip->position);
    // A copy, because grip points at the live pad, whose position changes with the drag.
    const MetricCoord cornered = grip->position;
    ui().drag(at(grip->position), at({20, 10}));
    ui().tap("bt_deselect");
    // The drop at {20, 10} snaps to the nearest multiple of 1.27: 20 / 1.27 is about 15.7 and
    // gives 16 steps, 10 / 1.27 is about 7.9 and gives 8.
    EXPECT_THAT(grip->position, IsAt(16 * 1.27f, 8 * 1.27f)) << "on the raster";
    ui().screenshot("phone-journey-drawn");
    // Two through-hole pads, track, SMD pad, polygon, text and resistor make seven; the eighth is
    // the element a new project starts with. The resistor counts once, whatever it contains.
    ASSERT_EQ(store().elementList().size(), 8U) << describeBoard().toStdString();
    const QString drawn = describeBoard();

    // One undo must take back the whole drag, so neither selecting nor deselecting may count as a
    // step of its own.
    ui().tap("bt_undo");
    EXPECT_EQ(grip->position, cornered);
    ui().tap("bt_redo");
    EXPECT_EQ(describeBoard(), drawn);

    // Toasts keep clear of the dialog's buttons and of the sheet.
    ui().tap("export");
    ui().tap("bt_export_gbr");
    ui().waitFor("dialogAffirmative");
    ToastManager::Instance().show("Project loaded");
    // The positions are compared only after the layout has come to rest.
    ui().settle();
    for (const char* button : {"dialogAffirmative", "dialogDismissive"})
        EXPECT_FALSE(ui().rectOf("toast").intersects(ui().rectOf(button))) << button;
    ui().screenshot("phone-journey-export-dialog");
    ui().tap("dialogAffirmative");
    chooseToolOnScreen(ui(), "bt_throughhole");
    // The export finishes in the background, and the files read below exist only after it has,
    // hence an ASSERT.
    ASSERT_TRUE(waitUntil(
        [] { return ToastManager::Instance().text().startsWith("Upload OK: the files are under Exported files"); }));
    ui().settle();
    EXPECT_FALSE(ui().rectOf("toast").intersects(ui().rectOf("properties")));
    EXPECT_GT(ui().rectOf("toast").top(), ui().window().height() / 2) << "the closed dialog gave the foot back";
    ui().screenshot("phone-journey-exported");

    // A missing layer makes at() throw, which fails the test instead of passing as an empty
    // picture.
    const std::map<QString, Picture> gerbv = exportedGerber();
    EXPECT_TRUE(gerbv.at("bottom_layer").hasInkAt({10, 15})) << "the track joins the pads";
    EXPECT_TRUE(gerbv.at("top_layer").hasInkAt({15, 5})) << "the SMD pad";
    EXPECT_TRUE(gerbv.at("top_layer").hasInkAt({6, 5})) << "the polygon";

    ui().tap("export");
    ui().tap("bt_export_img");
    ui().tap("dialogAffirmative");
    ui().waitUntilGone("dialogAffirmative");
    closeEditorOnScreen(ui());
    ui().tap("exportedFiles");
    EXPECT_TRUE(waitUntil([&] { return ui().findAll("exportedFileCard").size() == 2; })) << "the archive and the image";
    ui().screenshot("phone-journey-files");

    // Restarting only with an empty queue keeps the comparison below from depending on edits still
    // on their way.
    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    restart();
    ui().resize(WindowDriver::PHONE);
    openProjectOnScreen(ui(), PROJECT);
    EXPECT_EQ(describeBoard(), drawn);
}

} // namespace
} // namespace lumetra::test
