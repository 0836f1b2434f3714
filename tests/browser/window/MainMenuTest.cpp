/*
 * Walks through the main menu in the default design: projects and their trash, settings, sharing,
 * exported files, quitting, and a list of five hundred. The fixture signs Ada in on screen,
 * against a server reached through a proxy. The proxy drops requests, gives planted replies and
 * keeps a record of the exchanges, which lets a test show that something was not sent. Several
 * tests go through a sign-out or a restart, to see what lasts and what does not.
 */
#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"
#include "base/PcbResourceManager.h"
#include "model/store/PcbEditorSettings.h"
#include "protocol/ApiPaths.h"
#include "protocol/BasePcbResponse.h"
#include "protocol/RecordJson.h"
#include "support/ApplicationTest.h"
#include "support/BrowserSteps.h"
#include "support/FaultProxy.h"
#include "support/Outcome.h"
#include "support/Paths.h"
#include "sync/net/endpoints/FileEndpoints.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace lumetra::test {
namespace {

/// The main menu of Ada, who has no projects yet.
class MainMenuScene : public ApplicationTest {
protected:
    // The proxy, being a member, exists before this body runs, so its address can go into the
    // configuration ahead of start().
    MainMenuScene() {
        configuration.serverUrl = proxy.url();
        start();
        signInOnScreen(ui(), registerAccount("Ada"));
    }

    // Reads the list from the server itself, independent of the cards on screen.
    static size_t countOnServer(ProjectListType type) {
        return resultOf(ProjectListNetworkDataSource::getList, type).size();
    }

    /// Waits for a toast that holds `text`, and takes it out of the way.
    static void expectToast(const QString& text) {
        EXPECT_TRUE(waitUntil([&] { return ToastManager::Instance().text().contains(text); })) << text.toStdString();
        dismissToasts();
    }

    FaultProxy proxy{startServer().address()};
};

TEST_F(MainMenuScene, DuplicatesTrashesRestoresAndDeletesForGood) {
    ui().screenshotBothSizes("browser-first");
    ui().tap("newProjectCard");
    ui().type("Amp");
    ui().screenshot("browser-form");
    ui().key(Qt::Key_Return);
    ui().waitUntilGone("newProjectForm");
    chooseFromCardMenu(ui(), "Amp", "duplicate");
    ui().waitFor(cardOf("Amp (copy)"));

    ui().tap(cardOf("Amp") + " > menuButton");
    ui().screenshot("browser-card-menu");
    // The second tap falls where the menu has just closed. It must neither delete a second project
    // nor open the form for a new one, as the two checks below make sure.
    ui().doubleTap("delete");
    ui().waitUntilGone(cardOf("Amp"));
    EXPECT_EQ(countOnServer(ProjectListType::TRASHED), 1U);
    EXPECT_FALSE(ui().isShown("newProjectForm"));
    chooseFromCardMenu(ui(), "Amp (copy)", "delete");
    ui().waitUntilGone(cardOf("Amp (copy)"));

    // A toast still showing could lie over what is tapped next.
    dismissToasts();
    ui().tap("ptSwitch > =Trash");
    ui().waitFor(cardOf("Amp"));
    ui().screenshotBothSizes("browser-trash");
    // Restoring Amp leaves "Amp (copy)" as the single card, so deleteForGood has one target.
    ui().tap(cardOf("Amp") + " > restore");
    ui().waitUntilGone(cardOf("Amp"));
    ui().tap("deleteForGood");
    ui().tap("dialogDismissive");
    // Dismissing the question must keep the project in the trash.
    EXPECT_EQ(countOnServer(ProjectListType::TRASHED), 1U);
    ui().tap("deleteForGood");
    ui().tap("dialogAffirmative");
    ui().waitFor("=" + uiText("project_trash_empty_title"));

    ui().tap("myProjects");
    ui().waitFor(cardOf("Amp"));
    EXPECT_FALSE(ui().isShown(cardOf("Amp (copy)")));
}

TEST_F(MainMenuScene, RenamesAndSharesAProjectOnAPhone) {
    const TestAccount bob = registerAccount("Bob");
    ui().resize(WindowDriver::PHONE);
    createProjectOnScreen(ui(), "Amp");
    chooseFromCardMenu(ui(), "Amp", "projectSettings");
    ui().fill("projectTitle", "Preamp");
    ui().fill("projectDescription", "Two channels");
    ui().tap("saveProject");
    expectToast(uiText("project_saved"));

    ui().tap("inviteSomeone");
    ui().type("nobody@example.org");
    ui().tap("invite");
    // The address is well formed but belongs to no account, so the answer appears at the field and
    // the form stays open for another try.
    EXPECT_EQ(ui().text("inviteEmail > error"), uiText("project_error_unknown_address"));
    ui().screenshotBothSizes("browser-invitation");
    ui().fill("inviteEmail", bob.email);
    ui().tap("invite");
    const QString level = "collaborator " + bob.email + " > level";
    // Ownership cannot be given away here. The dropdown has to fall back to Editor, the level Bob
    // was invited with.
    ui().choose(level, "Owner");
    expectToast(uiText("project_error_owner_is_fixed"));
    EXPECT_EQ(ui().item(level)->property("displayText"), "Editor");
    ui().screenshotBothSizes("browser-project-settings");
    ui().tap("back");
    // The new name and description have to reach the card without a reload by hand.
    ui().waitFor(cardOf("Preamp") + " > =Two channels");

    signOutOnScreen(ui());
    signInOnScreen(ui(), bob);
    ui().tap("sharedWithMe");
    chooseFromCardMenu(ui(), "Preamp", "projectSettings");
    // Removing his own row is how Bob leaves a project shared with him.
    ui().tap("collaborator " + bob.email + " > remove");
    ui().tap("dialogAffirmative");
    ui().waitFor("=" + uiText("project_shared_empty_title"));
    // The switch to the trash belongs to the user's own projects and has no place on this page.
    EXPECT_FALSE(ui().isShown("ptSwitch"));
    ui().screenshotBothSizes("browser-shared-empty");
}

TEST_F(MainMenuScene, AnInvitationGoesOutOnlyToAnAddressThatCanBeSomebodys) {
    createProjectOnScreen(ui(), "Amp");
    chooseFromCardMenu(ui(), "Amp", "projectSettings");
    ui().tap("inviteSomeone");
    for (const char* typed :
         {"", "bob", "bob@", "bob@example", "@example.org", "bob@@example.org", "bob smith@x.org"}) {
        ui().fill("inviteEmail", typed);
        ui().tap("invite");
        EXPECT_EQ(ui().text("inviteEmail > error"), uiText("validation_text_email")) << typed;
    }
    ui().screenshotBothSizes("browser-invitation-malformed");
    // Counted after all seven attempts: malformed addresses are stopped in the form, and no
    // request goes out.
    EXPECT_EQ(proxy.count(ApiPaths::ADD_COLLABORATOR), 0);

    ui().fill("inviteEmail", " nobody@example.org ");
    ui().tap("invite");
    // The field still shows the message from the last malformed address, so the test waits for the
    // text to change.
    EXPECT_TRUE(waitUntil([&] { return ui().text("inviteEmail > error") == uiText("project_error_unknown_address"); }));
    // The spaces typed around the address are trimmed before sending. Entry 0 is this request,
    // since none went out earlier.
    EXPECT_EQ(proxy.exchanges(ApiPaths::ADD_COLLABORATOR).at(0).parameter("email"), "nobody@example.org");
}

TEST_F(MainMenuScene, MilsSurviveARestartAndNothingSignsInAfterLogout) {
    const auto unit = [] { return PcbEditorSettings::Instance().ActiveUnitSystem(); };
    // Counts just those requests carrying the unit that got a reply. One still on its way has not
    // been saved for certain.
    const auto saves = [&] {
        return std::ranges::count_if(proxy.exchanges(), [](const FaultProxy::Exchange& exchange) {
            return exchange.reply && exchange.parameters.contains("unit_system");
        });
    };
    ui().tap("settings");
    ui().screenshotBothSizes("browser-settings");
    ui().tap("unitSystem > option1");
    // Restarting before the reply could lose the setting that the test wants to find again.
    ASSERT_TRUE(waitUntil([&] { return saves() > 0; }));
    restart();
    ui().tap("settings");
    EXPECT_TRUE(waitUntil([&] { return ui().item("unitSystem > option1")->property("checked").toBool(); }));
    EXPECT_EQ(unit(), UnitSystem::IMPERIAL_MIL);

    signOutOnScreen(ui());
    // Signing out puts the unit back to millimetres on this side only. A second save would
    // overwrite the mils kept for the account.
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(unit(), UnitSystem::METRIC_MM);
    const int signIns = proxy.count(ApiPaths::LOGIN);
    // The request has to fail without a sign-in behind the user's back, which the unchanged count
    // of logins proves.
    EXPECT_TRUE(errorOf(ProjectListNetworkDataSource::getList, ProjectListType::OWN));
    EXPECT_EQ(proxy.count(ApiPaths::LOGIN), signIns);
    restart();
    ui().waitFor("loginEmail");
}

TEST_F(MainMenuScene, EachPageSaysWhenTheServerIsDownAndRecovers) {
    const QString unreachable = uiText("net_error_unreachable");
    createProjectOnScreen(ui(), "Amp");
    // No path is given, so requests of all kinds are dropped until heal().
    proxy.inject(FaultProxy::Fault::DropRequest);
    ui().tap(cardOf("Amp") + " > cover");
    expectToast(unreachable);
    ui().tap("newProject");
    ui().type("Mixer");
    ui().tap("createProject");
    // Here the error belongs in the form, which keeps "Mixer" for another try.
    EXPECT_EQ(ui().text("newProjectError"), unreachable);
    ui().tap("cancelNewProject");
    // The grid asks what there is now, since it may be only the reply that was lost.
    ui().waitFor("failed > =" + unreachable);
    proxy.heal();
    ui().tap("retry");
    ui().waitFor(cardOf("Amp"));
    // The request was dropped before the server saw it, so no such project may turn up.
    EXPECT_FALSE(ui().isShown(cardOf("Mixer")));
    proxy.inject(FaultProxy::Fault::DropRequest);
    chooseFromCardMenu(ui(), "Amp", "projectSettings");
    ui().waitFor("failed > =" + unreachable);

    ui().tap("settings");
    ui().fill("accountName", "Ada L.");
    // expectToast() dismisses each toast, so every control has to raise its own.
    for (const char* control : {"saveAccount", "changePassword", "unitSystem > option1"}) {
        ui().tap(control);
        expectToast(unreachable);
    }
    // The page says it in place; a toast as well would still be up on the next page, speaking of another list.
    const QString filesFailed = uiText("downloadable_error_loading_from_network");
    // myProjects comes last, because the retry below has to bring its cards back.
    for (const char* item : {"exportedFiles", "sharedWithMe", "myProjects"}) {
        ui().tap(item);
        ui().waitFor("failed > =" + unreachable);
        EXPECT_FALSE(ui().isShown(cardOf("Amp")));
        // lastText() still knows a toast after it has gone, so one that came up briefly is caught
        // too.
        EXPECT_NE(ToastManager::Instance().lastText(), filesFailed) << item;
    }
    ui().screenshotBothSizes("browser-failed");

    proxy.heal();
    ui().tap("retry");
    openProjectOnScreen(ui(), "Amp");
}

TEST_F(MainMenuScene, ShowsTheExportedFiles) {
    const ProjectMeta amp = createProject("Amp");
    // An end record alone, 4 + 18 = 22 bytes, is the smallest valid ZIP file.
    const QByteArray emptyZip = QByteArray("PK\5\6") + QByteArray(18, '\0');
    // In the second round the page is already open, so tapping its item again must reload it.
    for (int count = 1; count <= 2; ++count) {
        resultOf(UploadFileNetworkDataSource::upload, amp.uuid, QString(emptyZip.toBase64()));
        ui().tap("exportedFiles");
        EXPECT_TRUE(waitUntil([&] { return ui().findAll("exportedFileCard").size() == count; }));
    }
    ui().screenshotBothSizes("browser-files");

    // Without a browser the file goes to the user's downloads, and the user is told where.
    const QTemporaryDir home;
    // Both variables hold for the whole process, so their values are kept and put back once the
    // downloads are done.
    const QByteArray path = qgetenv("PATH");
    const QByteArray homePath = qgetenv("HOME");
    // With HOME in a temporary directory the files land there and not among the real downloads.
    // The same directory as PATH offers no program to open them with.
    qputenv("HOME", home.path().toUtf8());
    qputenv("PATH", home.path().toUtf8());
    for (int copy = 1; copy <= 2; ++copy) {
        ui().tap("exportedFileCard > download");
        expectToast(uiText("downloadable_saved", QString()));
    }
    qputenv("PATH", path);
    qputenv("HOME", homePath);
    const QDir downloads(home.filePath("Downloads"));
    const QStringList saved = downloads.entryList(QDir::Files);
    // An assertion, because the lines below index both entries.
    ASSERT_EQ(saved.size(), 2) << "a second download takes a name of its own";
    // The toast names the later file, and the test does not rely on which of the two names sorts
    // first.
    EXPECT_TRUE(ToastManager::Instance().lastText().endsWith(QDir::toNativeSeparators(downloads.filePath(saved[1]))) ||
                ToastManager::Instance().lastText().endsWith(QDir::toNativeSeparators(downloads.filePath(saved[0]))));
    EXPECT_EQ(readFile(downloads.filePath(saved[0])), emptyZip);

    // The cards stay after a failed reload, so only a toast can tell that they may be out of date.
    proxy.inject(FaultProxy::Fault::DropRequest);
    ui().tap("exportedFiles");
    expectToast(uiText("downloadable_error_loading_from_network"));
    EXPECT_EQ(ui().findAll("exportedFileCard").size(), 2);
}

TEST_F(MainMenuScene, BackClosesWhatIsOpenAndQuitsOnlyWhenPressedTwice) {
    int quits = 0;
    // The guard counts the attempts and leaves the answer unused, so the test itself can go on.
    AppShell::Instance().addQuitGuard(&proxy, [&](const AppShell::QuitAnswer&) { ++quits; });
    createProjectOnScreen(ui(), "Amp");
    // One Escape closes the form or the menu and does nothing more.
    for (const auto& [opener, opened] : {std::pair{"newProject", "newProjectForm"}, {"menuButton", "duplicate"}}) {
        ui().tap(opener);
        ui().waitFor(opened);
        ui().key(Qt::Key_Escape);
        ui().waitUntilGone(opened);
    }
    chooseFromCardMenu(ui(), "Amp", "projectSettings");
    ui().tap("projectTitle");
    // Pressed while a text field has the focus, Escape must still lead back to the projects.
    ui().key(Qt::Key_Escape);
    ui().waitFor(cardOf("Amp"));
    // None of the presses so far may have counted as the first of two towards quitting.
    EXPECT_EQ(ToastManager::Instance().text(), "");

    ui().key(Qt::Key_Escape);
    EXPECT_EQ(ToastManager::Instance().text(), "Press again to exit application.");
    EXPECT_EQ(quits, 0);
    // On a busy machine two presses can lie more than two seconds apart.
    EXPECT_TRUE(waitUntil([&] {
        ui().key(Qt::Key_Escape);
        return quits > 0;
    }));
}

TEST_F(MainMenuScene, FiveHundredProjectsCostOnlyTheCardsInView) {
    constexpr int COUNT = 500;
    std::vector<ProjectMeta> projects;
    for (int i = 0; i < COUNT; ++i) {
        const QString number = QString::number(i);
        // A picture id of its own for each project means that every card built asks for one more
        // image, so the requests tell how many cards were made.
        projects.push_back({.uuid = number, .name = "P" + number, .currentAccess = "OWNER", .imageUuid = number});
    }
    QImage cover(800, 500, QImage::Format_RGB32);
    cover.fill(Qt::darkGreen);
    QBuffer jpeg;
    cover.save(&jpeg, "JPG");
    // Both replies are planted without a count, so they serve however many requests the grid
    // makes.
    proxy.answer("getList", 200, BasePcbResponse::success(toJson(projects)).serialize());
    proxy.answer(ApiPaths::GET_IMAGE, 200, jpeg.data());

    ui().tap("myProjects");
    ui().waitFor(cardOf("P0"));
    ui().waitUntilGone(cardOf("P0") + " > placeholder");
    ui().screenshotBothSizes("browser-many");
    // Fewer than 50 of 500 pictures: loading for cards far out of view would break the limit.
    EXPECT_LT(proxy.count(ApiPaths::GET_IMAGE), COUNT / 10);

    QQuickItem* grid = ui().item("projectGrid");
    ui().drag({700, 700}, {700, 200});
    EXPECT_GT(grid->property("contentY").toReal(), 0);
    // Jumps past the middle rather than dragging through it.
    QMetaObject::invokeMethod(grid, "positionViewAtEnd");
    ui().waitFor("newProjectCard");
    ui().waitFor(cardOf("P499"));
    // Counts the items alive after the jump, so cards that were scrolled away must have been let
    // go and not kept.
    EXPECT_LT(grid->property("contentItem").value<QQuickItem*>()->childItems().size(), COUNT / 10);
}

} // namespace
} // namespace lumetra::test
