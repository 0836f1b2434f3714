/*
 * Exercises the classic main menu: its drawer, lists, trash, account panel and the enlarged layout
 * for small displays. The ClassicMenu fixture starts with two projects on a server behind a proxy,
 * and its tests check the window, the toasts and the server's own lists. Requests are held or
 * failed at the proxy so that states which pass quickly can be seen. The ClassicScalers fixture
 * skips the menu and gives the scalers small QML areas, where the log tells which parts they
 * missed.
 */
#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"
#include "model/store/PcbEditorSettings.h"
#include "platform/SceneManager.h"
#include "support/ApplicationTest.h"
#include "support/Browser.h"
#include "support/ClassicMenuSteps.h"
#include "support/FaultProxy.h"
#include "support/LogCapture.h"
#include "support/Outcome.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra::test {
namespace {

using classic::answerPrompt;
using classic::chooseAccountOption;
using classic::chooseOption;
using Fault = FaultProxy::Fault;

/// The classic main menu of Ada, who has the projects "Amp" and "Blinker".
class ClassicMenu : public ApplicationTest {
protected:
    // Configuration comes before start(), and the projects before the scene, so the first list
    // shows both. The forum's address is set here but no website's, and the about panel is
    // expected to offer the forum alone.
    ClassicMenu() {
        configuration.serverUrl = proxy.url();
        configuration.design = Design::Classic;
        configuration.forumUrl = "https://forum.example.org/";
        start();
        signUp("Ada");
        createProject("Amp");
        createProject("Blinker");
        openScene(PcbLevels::MAIN_MENU_PG);
        ui().waitFor(cardOf("Amp"));
    }

    // Asks the server rather than the window, so a card that merely vanished from view does not
    // pass for a change.
    static size_t countOnServer(ProjectListType type) {
        return resultOf(ProjectListNetworkDataSource::getList, type).size();
    }

    static void expectToast(const QString& text) {
        EXPECT_TRUE(waitUntil([&] { return ToastManager::Instance().text().contains(text); })) << text.toStdString();
        dismissToasts();
    }

    bool isSelected(const QString& drawerItem) const { return ui().item(drawerItem)->property("selected").toBool(); }

    // Waiting for the held request first proves that it was sent and that the window lived through
    // the delay. Healing earlier would let it pass unobserved. heal() also ends planted replies,
    // as the 500 cases below rely on.
    void releaseWhenHeld() {
        ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() > 0; }));
        proxy.heal();
    }

    FaultProxy proxy{startServer().address()};
};

TEST_F(ClassicMenu, TheDrawerLeadsToEveryPanelAndMarksIt) {
    Browser browser;
    EXPECT_EQ(ui().text("Header"), "Ada");
    ui().screenshotBothSizes("classic-projects");
    ui().tap("item_received");
    ui().waitFor("=Nothing is shared with you yet");
    EXPECT_FALSE(ui().isShown("btnAddProject"));
    ui().tap("item_downloads");
    ui().waitFor("exports_panel > empty");
    ui().tap("item_about");
    // The mark has to move, not just appear, so the former item is checked as well.
    EXPECT_TRUE(isSelected("item_about") && !isSelected("item_projects"));
    EXPECT_FALSE(ui().isShown("website"));
    ui().tap("forum");
    // Comparing the whole list also catches a page opened twice.
    EXPECT_EQ(browser.opened, QStringList{configuration.forumUrl});
    ui().screenshotBothSizes("classic-about");

    // On a phone the drawer is out of sight until navigation is tapped.
    ui().resize(WindowDriver::PHONE);
    ui().waitUntilGone("drawer");
    ui().tap("navigation");
    ui().reach("item_trash");
    ui().screenshot("classic-drawer-phone");
    ui().key(Qt::Key_Escape);
    ui().waitUntilGone("drawer");
    // The Escape that closed the drawer must not count as the first press towards leaving.
    EXPECT_EQ(ToastManager::Instance().text(), "");
    ui().tap("navigation");
    // The header closes the drawer and leads to the account panel, from which navigation goes back
    // to the projects.
    ui().tap("headerImage");
    ui().waitUntilGone("drawer");
    ui().tap("account_panel > navigation");
    ui().waitFor("btnAddProject");

    bool quit = false;
    QObject::connect(&AppShell::Instance(), &AppShell::quitting, [&quit] { quit = true; });
    ui().key(Qt::Key_Escape);
    EXPECT_FALSE(quit);
    EXPECT_EQ(ToastManager::Instance().text(), "Press again to exit application.");
    // Two direct calls in a row: even if the time allowed since the Escape has run out, the second
    // follows the first closely enough to quit.
    AppShell::Instance().pressBack();
    AppShell::Instance().pressBack();
    EXPECT_TRUE(quit);
}

TEST_F(ClassicMenu, CreatesAndCopiesOnlyWhatTheServerAccepts) {
    ui().tap("btnAddProject");
    // The limits are 3 and 15 characters, each tried with its neighbour outside. The order makes
    // the button go off, on, off and on again, so it has to follow the text both ways.
    for (const auto& [length, accepted] : {std::pair{2, false}, {3, true}, {16, false}, {15, true}}) {
        ui().fill("firstField", QString(length, 'x'));
        EXPECT_EQ(ui().item("dialogAffirmative")->isEnabled(), accepted) << length;
    }
    ui().screenshotBothSizes("classic-create");
    proxy.answer("pushMeta", 200, R"({"error": {"status": 3000, "message": "No room."}})", 1);
    answerPrompt(ui(), "Refused");
    expectToast("The project was not created.");
    classic::createProjectOnScreen(ui(), "Clock");

    // The copy has to come through although a request on its way is delayed.
    proxy.inject(Fault::HoldRequest, {}, 1);
    chooseOption(ui(), "Amp", "copy");
    releaseWhenHeld();
    ui().waitFor(cardOf("Amp (copy)"));
    // Amp, Blinker, Clock and the copy make four. "Refused" must not have been stored.
    EXPECT_EQ(countOnServer(ProjectListType::OWN), 4U);
}

TEST_F(ClassicMenu, TrashesUndoesRestoresAndAsksBeforeDeletingForGood) {
    chooseOption(ui(), "Amp", "delete");
    ui().waitUntilGone(cardOf("Amp"));
    // Holds the undo's request, so undoing is tested with a slow server. The loop after it deletes
    // Amp again, which works only if the undo brought its card back.
    proxy.inject(Fault::HoldRequest, "restoreMeta");
    ui().tap("toastAction");
    releaseWhenHeld();
    for (const char* project : {"Amp", "Blinker"}) {
        chooseOption(ui(), project, "delete");
        ui().waitUntilGone(cardOf(project));
        dismissToasts();
    }

    ui().tap("item_trash");
    // A trashed project does not open when its cover is tapped, and a toast says to restore it
    // first.
    ui().tap(cardOf("Amp") + " > cover");
    expectToast("Restore the project");
    // Planted without a count, so it keeps failing until heal().
    proxy.answer("restoreMeta", 500, {});
    chooseOption(ui(), "Amp", "restore");
    expectToast("The project was not restored.");
    proxy.heal();
    chooseOption(ui(), "Amp", "restore");
    ui().waitUntilGone(cardOf("Amp"));

    // In the trash the same menu entry deletes for good, so it asks first. Escape must leave
    // Blinker there, the only one left since Amp was restored.
    chooseOption(ui(), "Blinker", "delete");
    ui().screenshotBothSizes("classic-delete");
    ui().key(Qt::Key_Escape);
    ui().waitUntilGone("delete_confirmation_panel");
    EXPECT_EQ(countOnServer(ProjectListType::TRASHED), 1U);
    chooseOption(ui(), "Blinker", "delete");
    ui().tap("confirm");
    expectToast("deleted for good");
    ui().waitFor("=The trash is empty");
    EXPECT_TRUE(isSelected("item_trash"));
    EXPECT_EQ(countOnServer(ProjectListType::OWN), 1U);
}

TEST_F(ClassicMenu, TheListViewsFollowTheListAndReloadWhenPulled) {
    for (int number = 1; number <= 5; ++number)
        createProject(QString("Board %1").arg(number));
    ui().tap("viewTiles");
    ui().tap("item_projects");
    ui().waitFor(cardOf("Board 2"));
    const auto place = [this](const QString& name) { return ui().pointIn(cardOf(name), {}); };
    EXPECT_EQ(place("Board 5").y(), place("Board 4").y());
    // The newest come first, two to a row: 5 and 4 share the top row and 3 lies straight below 5,
    // 380 further down.
    EXPECT_EQ(place("Board 3") - place("Board 5"), QPointF(0, 380));
    ui().screenshotBothSizes("classic-tiles");

    ui().tap("viewRows");
    ui().screenshotBothSizes("classic-rows");
    // Created without the menu's knowledge, so its card can appear only through a reload.
    createProject("Pulled");
    const int loads = proxy.count("project/getList");
    const QPointF top = ui().reach(cardOf("Board 5"));
    // A pull of 80 is too short and must not load. The next one goes 400 down and is kept pressed,
    // and the unchanged count shows that loading waits for the release.
    ui().drag(top, top + QPointF(0, 80));
    ui().press(ui().reach(cardOf("Board 5")));
    ui().moveTo(top + QPointF(0, 400), 20);
    ui().waitFor("=Release to refresh");
    ui().screenshot("classic-pull");
    EXPECT_EQ(proxy.count("project/getList"), loads);
    // Held so that the loading tip stays long enough to be seen.
    proxy.inject(Fault::HoldRequest, "project/getList");
    ui().release();
    ui().waitFor("=Loading…");
    releaseWhenHeld();
    ui().waitFor(cardOf("Pulled"));
    ui().waitUntilGone("loadingTip");

    proxy.answer("project/getList", 500, {});
    ui().tap("item_trash");
    ui().waitFor("failed");
    proxy.heal();
    ui().tap("retry");
    ui().waitFor("=The trash is empty");
    // The row view chosen earlier has to survive the restart.
    restart();
    ui().waitFor("projectRows > " + cardOf("Pulled"));
}

TEST_F(ClassicMenu, TheAccountPanelChangesNamePictureAndUnitsAndLogsOut) {
    ui().tap("headerImage");
    EXPECT_EQ(ui().text("lbl_email"), "ada@example.org");
    // The account panel has no item of its own in the drawer, so the mark on the projects goes
    // away.
    EXPECT_FALSE(isSelected("item_projects"));
    ui().tap("unit_switcher");
    EXPECT_EQ(PcbEditorSettings::Instance().ActiveUnitSystem(), UnitSystem::IMPERIAL_MIL);

    chooseAccountOption(ui(), "Change name");
    answerPrompt(ui(), "Ada Byron");
    ui().waitFor("drawer > =Ada Byron");
    chooseAccountOption(ui(), "Change profile picture");
    classic::pickPicture(ui(), configuration.dataDir + "/me.png", Qt::darkRed);
    // The drawer and the panel each show the picture, and both have to replace their placeholder.
    ui().waitUntilGone("drawer > placeholder");
    ui().waitUntilGone("account_panel > placeholder");
    dismissToasts();
    ui().screenshotBothSizes("classic-account");

    chooseAccountOption(ui(), "Log out");
    ui().tap("=LOG OUT");
    waitForScene(PcbLevels::LOGIN_PG);
}

TEST_F(ClassicMenu, EnlargesItselfOnASmallDisplay) {
    // Set up before the enlarging, or complaints of the scalers would be missed by the check
    // further down.
    LogCapture log;
    enlargeAsOnASmallDisplay();
    ui().settle();
    // The projects begin where the drawer ends, at 400.
    EXPECT_EQ(ui().pointIn("project_panel", {}).x(), 400);
    EXPECT_EQ(ui().item(cardOf("Blinker"))->size(), QSizeF(630, 490));
    for (const QQuickItem* dots : ui().findAll("dots"))
        EXPECT_EQ(dots->size(), QSizeF(60, 60));
    // An item 60 high and a gap of 10.
    EXPECT_EQ(ui().item("item_trash")->y() - ui().item("item_received")->y(), 70);

    // The places, from the drawer's and the card's corners.
    const auto at = [this](const QString& part, const QString& corner) {
        // Measures from corner to corner, so the result does not depend on where the card or the
        // drawer lies.
        return ui().rectOf(part).topLeft() - ui().rectOf(corner).topLeft();
    };
    // The item's middle is at 28 + 300 / 2 = 178, and that of the 400 wide drawer at 200.
    EXPECT_EQ(at("item_projects", "drawer"), QPointF(28, 230)) << "22 left of the middle, at the header's foot";
    EXPECT_EQ(ui().rectOf("item_projects").size(), QSizeF(300, 60));
    EXPECT_EQ(at("drawer > profilePicture", "drawer"), QPointF(50, 35));
    EXPECT_EQ(ui().rectOf("drawer > Header"), QRectF(50, 150, 300, 40));
    const QString card = cardOf("Blinker");
    // The cover takes 420 of the card's 490, which leaves a strip of 70 for the title and the 60
    // high dots.
    EXPECT_EQ(ui().rectOf(card + " > cover"), QRectF(ui().rectOf(card).topLeft(), QSizeF(630, 420)));
    EXPECT_EQ(ui().rectOf(card).right() - ui().rectOf(card + " > dots").right(), 9);
    EXPECT_FALSE(log.contains("cannot be found"));

    ui().resize({915, 412});
    ui().screenshot("classic-small-projects");
    ui().tap("item_about");
    ui().screenshot("classic-small-about");
    ui().tap("headerImage");
    ui().screenshot("classic-small-account");
    ui().resize(WindowDriver::TABLET);
    ui().settle();
    // The border starts 30 below the top from which the places are counted, so its upper edge is
    // moved up by 30. A name centred at 310 thus lies 280 below the border's edge.
    const QRectF panel = ui().rectOf("account_panel > border").adjusted(0, -30, 0, 0);
    EXPECT_NEAR(ui().rectOf("lbl_name").center().y() - panel.top(), 310, 1);
    EXPECT_NEAR(ui().rectOf("lbl_email").center().y() - panel.top(), 355, 1);
    EXPECT_NEAR(ui().rectOf("settings_holder").top() - panel.top(), 420, 1);
    ui().screenshot("classic-small-account-tablet");
}

/// The scalers alone, each in an area that lacks what it looks for.
class ClassicScalers : public ApplicationTest {
protected:
    ClassicScalers() { start(); }
};

// A part sought inside another is reported only if the outer one exists. Without headerImage the
// drawer's scaler does not mention Header or profilePicture; with an empty one it names both. In
// the same way Icon is reported once dots is there.
TEST_F(ClassicScalers, NameEachPartThatTheyMissButNoPartThatGoesWithAMissingOne) {
    const struct {
        QByteArray qml;
        QStringList lines;
    } cases[] = {
        {"Item { PcbDrawerScaler {} }", {"headerImage cannot be found", "listItems cannot be found"}},
        {R"(Item { PcbDrawerScaler {} Item { objectName: "headerImage" } Column { objectName: "listItems" } })",
         {"Header cannot be found", "profilePicture cannot be found"}},
        {"Item { ProjectPanelScaler {} }", {"projectGrid cannot be found"}},
        {"Item { ProjectCardScaler {} }",
         {"cover cannot be found", "project_title cannot be found", "dots cannot be found"}},
        {R"(Item { ProjectCardScaler {} Item { objectName: "dots" } })",
         {"cover cannot be found", "project_title cannot be found", "Icon cannot be found"}},
        {"Item { AboutPanelScaler {} }", {"label_text cannot be found", "body_text cannot be found"}},
        {"Item { AccountPanelScaler {} }",
         {"dropdown_settings cannot be found", "lbl_name cannot be found", "border cannot be found",
          "profilePicture cannot be found", "settings_holder cannot be found"}},
    };
    for (const auto& [qml, lines] : cases) {
        showQml("import Lumetra.Browser; " + qml);
        // Opened after showQml(), so the log covers the enlarging alone.
        LogCapture log;
        enlargeAsOnASmallDisplay();
        // The total together with one hit for each expected line rules out both repeats and
        // unexpected names.
        EXPECT_EQ(log.lines().filter("cannot be found").size(), lines.size()) << qml.toStdString();
        for (const QString& line : lines)
            EXPECT_EQ(log.count(line), 1) << line.toStdString();
    }
}

} // namespace
} // namespace lumetra::test
