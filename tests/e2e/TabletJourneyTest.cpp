/*
 * Drives one long scenario through the program's own screens, from signing up to the list of
 * exported files. The fixture brings up the server and the application in its constructor; the
 * test then acts through ui() and the on-screen step helpers, and reads the outcome from the
 * element store and describeBoard(). Each step starts on the screen that the one before it left
 * open, so steps can't be reordered freely.
 */
#include "model/elements/ElementFwd.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/SceneManager.h"
#include "support/BoardScreenTest.h"
#include "support/BrowserSteps.h"
#include "support/EditorSteps.h"
#include "support/Edits.h"
#include "support/Wait.h"
#include "sync/PushableContainer.h"

// A new user draws a small whole board with the mouse on a tablet-sized window, shares it and exports it.
namespace lumetra::test {
namespace {

const QString PROJECT = "Blinky";
constexpr MetricCoord BOARD_SIZE{30, 20};

class TabletJourney : public BoardScreenTest {
protected:
    TabletJourney() {
        configuration.inputMode = InputMode::Mouse;
        startServer();
        start();
    }

    static PCBElementsHolder& store() { return PCBElementsHolder::Instance(); }

    void clickAt(MetricCoord point) { ui().tap(at(point)); }

    /// The corners of a track or a polygon, then the key that ends it.
    void drawThrough(const CoordList& points) {
        for (const MetricCoord point : points)
            clickAt(point);
        ui().key(Qt::Key_Return);
    }

    static size_t countOf(ElementKind kind) {
        // The store's list holds the board itself besides the drawn elements, so they are counted
        // by kind and not by the size of the list.
        return size_t(std::ranges::count_if(store().elementList(),
                                            [kind](const ElementPtr& element) { return element->kind() == kind; }));
    }

    void switchEditor(const QString& scene) {
        ui().tap(scene == PcbLevels::SCHEMATIC_EDITOR ? "editorSwitch > =Schematic" : "editorSwitch > =Layout");
        waitForScene(scene);
    }

    const TestAccount ada = accountOf("Ada");
};

TEST_F(TabletJourney, DrawsSharesAndExportsABoardByMouse) {
    // Bob never signs in here. His account has to exist because his address is invited further
    // down.
    const TestAccount bob = registerAccount("Bob");
    registerOnScreen(ui(), ada);
    signInOnScreen(ui(), ada);
    createProjectOnScreen(ui(), PROJECT);
    openProjectOnScreen(ui(), PROJECT);

    resizeBoardOnScreen(ui(), BOARD_SIZE.x, BOARD_SIZE.y);
    // Resizing the board changes what the view should show. The view is fitted and left to settle
    // before the first click, since at() turns board coordinates into points on the window.
    ui().tap("bt_fit");
    ui().settle();

    chooseToolOnScreen(ui(), "bt_throughhole");
    // The properties panel covers the board's top right corner.
    clickAt({5, 15});
    clickAt({20, 15});
    clickAt({15, 10});
    chooseToolOnScreen(ui(), "bt_track");
    // The track starts on the pad at (5, 15) and ends on the one at (20, 15).
    drawThrough({{5, 15}, {12, 15}, {20, 15}});
    chooseToolOnScreen(ui(), "bt_area");
    // The first corner isn't clicked again: Return ends the outline, and four clicks give one
    // polygon.
    drawThrough({{3, 3}, {9, 3}, {9, 8}, {3, 8}});
    chooseToolOnScreen(ui(), "bt_text");
    // The text is set before the click that places it.
    changePropertyOnScreen(ui(), "properties > text", "HI");
    clickAt({20, 5});
    ui().settle();
    ui().screenshot("tablet-journey-drawn");
    EXPECT_EQ(countOf(ElementKind::Pad), 3U);
    EXPECT_EQ(countOf(ElementKind::Track), 1U);
    EXPECT_EQ(countOf(ElementKind::Polygon), 1U);
    EXPECT_EQ(countOf(ElementKind::Text), 1U);
    // Kept to show that a visit to the schematic editor and back leaves the board as it was drawn.
    const QString drawn = describeBoard();

    switchEditor(PcbLevels::SCHEMATIC_EDITOR);
    ui().screenshot("tablet-journey-schematic");
    switchEditor(PcbLevels::LAYOUT_EDITOR_PG);
    EXPECT_EQ(describeBoard(), drawn);

    ui().tap("export");
    ui().tap("bt_export_pdf");
    ui().tap("exportButton");
    ui().screenshot("tablet-journey-pdf");
    ui().tap("closeButton");
    closeEditorOnScreen(ui());
    chooseFromCardMenu(ui(), PROJECT, "projectSettings");
    ui().tap("inviteSomeone");
    ui().fill("inviteEmail", bob.email);
    ui().tap("invite");
    ui().waitFor("collaborator " + bob.email);
    ui().screenshot("tablet-journey-shared");
    ui().tap("back");
    ui().tap("exportedFiles");
    EXPECT_TRUE(waitUntil([&] { return ui().findAll("exportedFileCard").size() == 1; }));
    ui().screenshot("tablet-journey-files");
    // The journey ends only when no edit is left waiting to be pushed.
    EXPECT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
}

} // namespace
} // namespace lumetra::test
