/*
 * Plays project stories through the screens of one app against a test server: drawing and finding
 * a board again, and sharing it with a reader who later becomes an editor. Local element counts
 * show what the editor did, while the commit count asked from the server shows what was stored.
 * One app plays both people in turn, so a project is closed and the user signed out before the
 * next one signs in.
 */
#include "model/store/PCBElementsHolder.h"
#include "support/ApplicationTest.h"
#include "support/BrowserSteps.h"
#include "support/Edits.h"
#include "support/Outcome.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra::test {
namespace {

class ProjectJourney : public ApplicationTest {
protected:
    ProjectJourney() {
        startServer();
        start();
    }

    // The tool stays chosen afterwards, so a further tap on the board places another pad.
    void placePad(QPointF point) {
        ui().tap("bt_throughhole");
        ui().tap(point);
    }

    void closeProject() {
        ui().tap("bt_close");
        ui().waitFor("projectGrid");
    }

    void switchTo(const TestAccount& account) {
        signOutOnScreen(ui());
        signInOnScreen(ui(), account);
    }

    // Asks the server and not the local store, so an edit refused or never sent does not count.
    static int snippetsOnServer(const QString& uuid) {
        return resultOf(ProjectMetaNetworkDataSource::getSingle, uuid).syncInfoV2.value().commitCount;
    }

    static size_t elementCount() { return PCBElementsHolder::Instance().elementList().size(); }

    const TestAccount ada = accountOf("Ada");
};

TEST_F(ProjectJourney, ANewUserDrawsABoardAndFindsItAfterARestart) {
    registerOnScreen(ui(), ada);
    signInOnScreen(ui(), ada);
    createProjectOnScreen(ui(), "Amp", "Headphone amplifier");
    EXPECT_TRUE(ui().isShown(cardOf("Amp") + " > placeholder"));

    openProjectOnScreen(ui(), "Amp");
    placePad({560, 400});
    ui().tap(QPointF(720, 400));
    // The element a new project starts with, plus two pads.
    ASSERT_EQ(elementCount(), 3U);
    const auto drawn = describeBoard();
    closeProject();
    ui().waitFor(cardOf("Amp"));
    ui().waitUntilGone(cardOf("Amp") + " > placeholder");
    ui().screenshotBothSizes("browser-cover");

    restart();
    openProjectOnScreen(ui(), "Amp");
    EXPECT_EQ(describeBoard(), drawn);
}

TEST_F(ProjectJourney, AReaderCannotChangeASharedBoardUntilMadeEditor) {
    const TestAccount bob = registerAccount("Bob");
    signInOnScreen(ui(), registerAccount("Ada"));
    createProjectOnScreen(ui(), "Amp");
    chooseFromCardMenu(ui(), "Amp", "projectSettings");
    ui().tap("inviteSomeone");
    ui().fill("inviteEmail", bob.email);
    ui().choose("inviteLevel", "Reader");
    ui().tap("invite");
    // Waiting for the entry makes sure the invitation went through before Ada signs out.
    ui().waitFor("collaborator " + bob.email);

    switchTo(bob);
    EXPECT_FALSE(ui().isShown(cardOf("Amp")));
    ui().tap("sharedWithMe");
    openProjectOnScreen(ui(), "Amp");
    // Kept now because the server is asked about the project after it has been closed.
    const QString uuid = SmartProjectManager::Instance().project()->uuid;
    const int snippets = snippetsOnServer(uuid);
    // A reader may find the tool missing or disabled; if it can be used, it is, and the tap on the
    // board must still change nothing.
    if (const QQuickItem* tool = ui().find("bt_throughhole"); tool && tool->isEnabled())
        ui().tap("bt_throughhole");
    ui().tap(QPointF(640, 400));
    EXPECT_EQ(elementCount(), 1U);
    closeProject();
    EXPECT_EQ(snippetsOnServer(uuid), snippets);

    // Signs in with the details from accountOf, which match the account registered for Ada at the
    // start.
    switchTo(ada);
    chooseFromCardMenu(ui(), "Amp", "projectSettings");
    ui().choose("collaborator " + bob.email + " > level", "Editor");
    ui().reach("collaborator " + bob.email + " > level");

    switchTo(bob);
    ui().tap("sharedWithMe");
    openProjectOnScreen(ui(), "Amp");
    placePad({640, 400});
    closeProject();
    // One pad makes one commit. The count is read without a further wait, so the edit must have
    // arrived by the time closing is done.
    EXPECT_EQ(snippetsOnServer(uuid), snippets + 1);
}

} // namespace
} // namespace lumetra::test
