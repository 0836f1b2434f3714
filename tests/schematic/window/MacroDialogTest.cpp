/*
 * Drives the parts dialog of the layout editor by taps and keys, with a server that the tests
 * start, stop and restart themselves. Each test calls openDialog(), which signs up, loads a new
 * project and opens the dialog; listed() then reads the rows that the current search leaves.
 * Results are checked both in what the dialog shows and in the shared element store and snippet
 * container.
 */
#include "../PartsService.h"
#include "app/images/Picaso.h"
#include "model/elements/ElementGroup.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/SceneManager.h"
#include "support/BoardScreenTest.h"
#include "support/TestAccount.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"

namespace lumetra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A project on the real server, open in the layout editor.
class PartDialog : public BoardScreenTest {
protected:
    // The server is up before openDialog(), so a test can first write to its data directory and
    // restart it.
    PartDialog() { startServer(); }

    // The project must have loaded before the scene opens. A failed assertion here leaves only
    // this function, not the test that called it.
    void openDialog() {
        start();
        signUp();
        bool isLoaded = false;
        QObject context;
        projects().openProject(createProject()).loadDataFromNetwork(false, &context, [&] { isLoaded = true; });
        ASSERT_TRUE(waitUntil([&] { return isLoaded; }));
        openScene(PcbLevels::LAYOUT_EDITOR_PG);
        ui().tap("bt_macro");
        ui().waitFor("macros > useMacroButton");
    }

    // Settles first, so that the model already reflects the last search or tap. A row reads as
    // name, space and package: "Timer NE555" and "SOIC-8" give "Timer NE555 SOIC-8".
    QStringList listed() {
        ui().settle();
        QStringList entries;
        for (const QVariant& entry : ui().item("macros")->property("model").toList())
            entries.append(entry.toMap()["name"].toString() + ' ' + entry.toMap()["packageName"].toString());
        return entries;
    }

    static SmartProjectManager& projects() { return SmartProjectManager::Instance(); }
    static ElementList parts() { return PCBElementsHolder::Instance().getSchematicElements(); }
};

TEST_F(PartDialog, FiltersTheLibraryAndAddsAPartAsOneUndoStep) {
    openDialog();
    const QStringList all = listed();
    const auto isShowing = [](QQuickItem* image) {
        return qobject_cast<Picaso*>(image)->status() == Picaso::Status::Ready;
    };
    EXPECT_TRUE(waitUntil([&] { return std::ranges::all_of(ui().findAll("previewImage"), isShowing); }));
    ui().screenshotBothSizes("part-dialog");

    ui().fill("search", "soic-8");
    EXPECT_THAT(listed(), ElementsAre("IC with 8 pins SOIC-8", "Timer NE555 SOIC-8"));
    ui().fill("search", "0805");
    // Chosen categories add up, while the search text still applies: the LED and the resistor both
    // stay.
    ui().tap("categories > =Diodes");
    ui().tap("categories > =Resistors");
    EXPECT_THAT(listed(), ElementsAre("LED 0805", "Resistor 0805"));
    ui().fill("search", "valve");
    ui().waitFor("=No parts found");
    // A second tap releases a category. Both must be released and the search cleared before the
    // list can equal the first one.
    ui().tap("categories > =Diodes");
    ui().tap("categories > =Resistors");
    ui().tap("search > fieldAction");
    EXPECT_EQ(listed(), all);

    // Upper case still finds "Timer". The package in the row's name picks the DIP-8 variant over
    // the SOIC-8 one.
    ui().fill("search", "TIMER");
    ui().tap("macro Timer NE555 DIP-8 > useMacroButton");
    ui().waitUntilGone("macroDialog");
    ASSERT_THAT(parts(), SizeIs(1));
    EXPECT_EQ(parts()[0]->schPackaging, "DIP-8");
    // Undo waits until nothing is left to push.
    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    ui().tap("bt_undo");
    EXPECT_THAT(PCBElementsHolder::Instance().elementList(), SizeIs(1)) << "only the board";
}

TEST_F(PartDialog, TellsOfEveryFailureAndChangesNothing) {
    // The second pad has no y, and the message must name just that. The file is written before the
    // restart and before the dialog lists the library.
    writeFile(server().dataDir() + "/parts/Own/flawed.lbr",
              R"(<eagle><drawing><library><packages><package name="X"><pad name="1" x="0" y="0" drill="1"/>
                 <pad name="2" x="1" drill="1"/></package></packages></library></drawing></eagle>)");
    server().restart();
    openDialog();
    const size_t snippets = projects().container().snippets().size();
    ui().fill("search", "flawed");
    ui().tap("useMacroButton");
    EXPECT_EQ(ui().text("useError"), R"(flawed could not be added: a "pad" in its library file has no "y".)");
    ui().screenshot("part-dialog-unreadable");

    server().stop();
    ui().fill("search", "7805");
    // A new search removes the old error, so the next wait can only be met by a new failure.
    EXPECT_FALSE(ui().isShown("useError"));
    ui().tap("useMacroButton");
    ui().waitFor("useError");
    ui().tap("source > option1");
    ui().waitFor("=The parts search is not set up");

    // The server is still stopped, so the reopened dialog fails to load its list until retry is
    // tapped after the restart.
    ui().tap("dialogClose");
    ui().tap("bt_macro");
    ui().waitFor("macroDialog > failed");
    server().restart();
    ui().tap("macroDialog > retry");
    ui().waitFor("useMacroButton");
    EXPECT_THAT(parts(), IsEmpty());
    EXPECT_THAT(projects().container().snippets(), SizeIs(snippets));
}

TEST_F(PartDialog, FindsDownloadsAndBuildsAPartOfTheSearchService) {
    PartsService service;
    // Set before openDialog(); the test above leaves it out and is told that the search is not set
    // up.
    configuration.partsServiceUrl = service.address();
    openDialog();
    ui().tap("source > option1");
    ui().fill("search", "tm 555");
    // Typing alone asks the service for nothing; Return sends the query, with the space encoded as
    // %20.
    EXPECT_THAT(listed(), IsEmpty());
    ui().key(Qt::Key_Return);
    ui().waitFor("macro TM555 SO-8");
    ui().screenshot("part-dialog-service");
    ui().tap("useMacroButton");
    ui().waitUntilGone("macroDialog");

    EXPECT_TRUE(service.requests.at(0).query.startsWith("q=tm%20555&"));
    ASSERT_THAT(parts(), SizeIs(1));
    EXPECT_THAT(parts()[0]->schSymbol->pins, SizeIs(8));
    EXPECT_THAT(parts()[0]->getAllContaining().at(0)->getAffectedLayers(), ElementsAre(PCBLayer::COPPER_TOP_0));
}

} // namespace
} // namespace lumetra::test
