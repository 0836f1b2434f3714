/*
 * Covers the places where a project or an account is edited: the project settings page with its
 * collaborator rows, the older collaborator row, the account page and the older account panel.
 * Tests change a field or row, press the button and confirm a dialog where one opens. They then
 * compare what is shown with what the server returns. Replies that are refused, held or lost are
 * set up on the proxy just before the action, since each counts for a limited number of requests.
 */
#include "BrowserFixture.h"
#include "app/dialogs/DialogPrompt.h"
#include "browser/classic/AccountPanelHandler.h"
#include "browser/classic/collaborators/CollaboratorPanelItemScript.h"
#include "browser/data/ProjectDetailRepository.h"
#include "browser/settings/ProjectSettings.h"
#include "browser/settings/SettingsPage.h"
#include "support/Outcome.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

#include <QBuffer>
#include <QImage>

namespace lumetra::test {
namespace {

using enum AccessControll;

/// Ada's project "Amp", which Bob edits and Cleo reads.
struct SharedProject : BrowserFixture {
    // Runs after the member initialisers, so `amp` and `bob` exist by now. The rows come out as
    // Ada 0, Bob 1 and Cleo 2, and the tests address them by these numbers.
    SharedProject() {
        shareProject(amp, bob, EDITOR);
        shareProject(amp, registerAccount("Cleo"), READER);
    }

    // `collaborators` includes the owner. A failed assertion leaves just this helper, and the
    // calling test goes on.
    void open(const ProjectMeta& project, int collaborators) {
        page.InitializeProjectSettingsPanel(project);
        ASSERT_TRUE(waitUntil([&] { return rows.rowCount() == collaborators; }));
    }

    // Yes-or-no roles come out as 1 and 0.
    QList<int> column(ProjectPermissions::Role role) const {
        QList<int> values;
        for (int row = 0; row < rows.rowCount(); ++row)
            values << rows.index(row).data(role).toInt();
        return values;
    }

    std::vector<ProjectCollaborator> onServer() const {
        return resultOf(ProjectCollaboratorNetworkDataSource::getList, amp.uuid);
    }

    const ProjectMeta amp = createProject("Amp");
    const TestAccount bob = registerAccount("Bob");
    ProjectSettings page;
    ProjectPermissions& rows = *page.permissions();
};

TEST_F(SharedProject, OneProjectsTextsAreNeverSavedIntoAnother) {
    const ProjectMeta other = createProject("Other");
    open(amp, 3);
    page.description()->setText("Loud");
    // Both the answer to Amp's save and the data of the other project are held back, so they
    // arrive together when the page already belongs to the other one.
    proxy.inject(Fault::HoldReply, "pushMeta", 1);
    page.OnSaveChangesButtonClicked();
    proxy.inject(Fault::HoldReply, "getMeta", 1);
    page.InitializeProjectSettingsPanel(other);
    // The old texts must go at once, and editing stays off until the new ones are there, or they
    // could be saved into the wrong project.
    EXPECT_EQ(page.title()->text() + page.description()->text() + rows.createdByText(), "");
    EXPECT_FALSE(page.isEditable());

    ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() == 2; }));
    proxy.release();
    ASSERT_TRUE(waitUntil([&] { return !page.isSaving() && rows.rowCount() == 1; }));
    EXPECT_EQ(page.title()->text(), "Other");
    EXPECT_EQ(page.description()->text(), "");
    EXPECT_EQ(rows.createdByText(), "Ada (ada@example.org)");
    // Leaving the page does not cancel the save: the change still reaches Amp.
    EXPECT_EQ(resultOf(ProjectMetaNetworkDataSource::getSingle, amp.uuid).description, "Loud");

    // An empty title is rejected before anything is sent, so no save begins.
    page.title()->setText({});
    page.OnSaveChangesButtonClicked();
    EXPECT_TRUE(page.title()->isRejected());
    EXPECT_FALSE(page.isSaving());
}

TEST_F(SharedProject, TheOwnerManagesOthersAndOthersCanOnlyLeave) {
    open(amp, 3);
    EXPECT_EQ(column(ProjectPermissions::CanChangeLevel), (QList{0, 1, 1}));
    EXPECT_EQ(column(ProjectPermissions::CanRemove), (QList{0, 1, 1}));

    signIn(bob);
    open(amp, 3);
    EXPECT_EQ(column(ProjectPermissions::CanChangeLevel), (QList{0, 0, 0}));
    // Bob may remove one row, his own, and that is how he leaves the project.
    EXPECT_EQ(column(ProjectPermissions::CanRemove), (QList{0, 1, 0}));
    EXPECT_FALSE(rows.canInvite());
}

TEST_F(SharedProject, ARefusedChangeIsReportedAndTakenBack) {
    open(amp, 3);
    const QList levels{int(OWNER), int(EDITOR), int(READER)};
    // No fault is set up here: making Bob an owner is refused as it stands, and his row has to
    // return to EDITOR.
    rows.ModifyAccessForCollaborator(1, int(OWNER));
    EXPECT_TRUE(toasts(uiText("project_access_not_changed")));
    EXPECT_EQ(column(ProjectPermissions::Level), levels);

    refuseNext("removeCollaboratorFromProject");
    // The removal waits for an answer to its dialog, hence the confirm() that follows.
    rows.DeleteCollaborator(2);
    confirm();
    EXPECT_TRUE(toasts(uiText("project_collab_man_error_removing_collab_toast")));
    EXPECT_EQ(column(ProjectPermissions::Level), levels);

    // The same row can be removed after the failure, so the refusal has not left it blocked.
    rows.DeleteCollaborator(2);
    confirm();
    EXPECT_TRUE(waitUntil([&] { return rows.rowCount() == 2; }));
}

TEST_F(SharedProject, ARemovalWhoseReplyWasLostIsASuccess) {
    open(amp, 3);
    // The server removes Cleo but the answer is lost. The repeated request finds her gone already,
    // and that must not be reported as an error.
    proxy.inject(Fault::DropReply, "removeCollaboratorFromProject", 1);
    rows.DeleteCollaborator(2);
    confirm();
    EXPECT_TRUE(waitUntil([&] { return rows.rowCount() == 2; }));
    EXPECT_GE(proxy.count("removeCollaboratorFromProject"), 2) << "the request was repeated";
    EXPECT_NE(ToastManager::Instance().lastText(), uiText("project_collab_man_error_removing_collab_toast"));
    EXPECT_EQ(onServer().size(), 2u);

    signIn(bob);
    open(amp, 2);
    // The second request comes from someone who is no longer in the project. Leaving must still be
    // announced, and exactly once.
    int left = 0;
    QObject::connect(&rows, &ProjectPermissions::userLeftProject, [&] { ++left; });
    proxy.inject(Fault::DropReply, "removeCollaboratorFromProject", 1);
    rows.DeleteCollaborator(1);
    confirm();
    EXPECT_TRUE(waitUntil([&] { return left == 1; })) << "Bob has left, though his reply was lost";
}

TEST_F(SharedProject, TheClassicRowShowsWhatTheServerHas) {
    // Row 1 is Bob, an editor. Option 0 stands for EDITOR and option 1 for READER.
    CollaboratorPanelItemScript row(onServer().at(1));
    // A dialog stays open while a request runs, so the end of the request shows in there being no
    // dialog left.
    const auto answered = [] { return waitUntil([] { return !DialogManager::Instance().hasOpenDialog(); }); };
    refuseNext("addCollaboratorToProject");
    row.onAccessOptionSelected(1);
    ASSERT_TRUE(answered());
    EXPECT_TRUE(toasts(uiText("project_access_not_changed")));
    EXPECT_EQ(row.accessOption(), 0);

    row.onAccessOptionSelected(1);
    ASSERT_TRUE(answered());
    EXPECT_EQ(row.accessOption(), 1);
    EXPECT_EQ(onServer().at(1).getAccessControll(), READER);

    int removals = 0;
    QObject::connect(&row, &CollaboratorPanelItemScript::removed, [&] { ++removals; });
    refuseNext("removeCollaboratorFromProject");
    // The first pass meets the refusal and the second the real server, so `removed` is emitted
    // once and the server goes from 3 collaborators to 2.
    for (const int expected : {0, 1}) {
        row.onDeleteBtnClick();
        confirm();
        ASSERT_TRUE(answered());
        EXPECT_EQ(removals, expected);
        EXPECT_EQ(std::ssize(onServer()), 3 - expected);
    }
}

TEST(Collaborators, TheFirstOwnerCountsAndNoOwnerIsAmongTheOthers) {
    // An unknown level does not make an owner. Of the two owners the first, 2, is returned, but
    // both are left out of the others, so just 1 remains.
    std::vector<ProjectCollaborator> all{{.id = 1, .accessControll = "bogus"},
                                         {.id = 2, .accessControll = "OWNER"},
                                         {.id = 3, .accessControll = "OWNER"}};
    EXPECT_EQ(ProjectDetailRepository::getOwner(all).value().id, 2);
    all = ProjectDetailRepository::getEverybodyExceptOwner(all);
    EXPECT_EQ(all.size(), 1U);
    EXPECT_FALSE(ProjectDetailRepository::getOwner(all));
}

TEST(Collaborators, TheListIsAsHighAsItsRowsWhereThereIsRoom) {
    // The results fit 56 plus 54 for each row, 218 for three, limited to the given height less
    // 190, which turns 300 into 110.
    EXPECT_EQ(ProjectPermissions::CalculateIdealSize(3, 1000), 218);
    EXPECT_EQ(ProjectPermissions::CalculateIdealSize(3, 300), 110);
    EXPECT_EQ(ProjectPermissions::CalculateIdealSize(0, 246), 56);
}

using Account = BrowserFixture;

PcbUser userOnServer() {
    return resultOf(UserNetworkDataSource::getUserData);
}

TEST_F(Account, ThePageSendsOnlyChangesAndKeepsBoth) {
    SettingsPage page;
    // Neither filling the page nor saving it unchanged sends a request; the one counted below is
    // made by userOnServer() itself.
    const size_t requests = proxy.exchanges().size();
    page.SetupAccountSettings();
    page.SaveChanges();
    userOnServer();
    EXPECT_EQ(proxy.exchanges().size(), requests + 1);

    // Both fields change in one save, so neither request may put back the other's old value.
    page.name()->setText("Ada L.");
    page.email()->setText("lovelace@example.org");
    page.SaveChanges();
    ASSERT_TRUE(waitUntil([&] { return !page.isSaving(); }));
    EXPECT_EQ(ToastManager::Instance().lastText(),
              "Verification email has been sent. \nPlease relog after verification.");
    EXPECT_EQ(userOnServer(), (PcbUser{.name = "Ada L.", .email = "lovelace@example.org"}));

    // Registering Bob puts his address in use, so the server cannot give it to Ada.
    page.email()->setText(registerAccount("Bob").email);
    page.SaveChanges();
    EXPECT_TRUE(toasts(uiText("account_email_not_changed")));
}

TEST_F(Account, TheClassicPanelChangesNameEmailAndPassword) {
    AccountPanelHandler panel;
    panel.onMenuOptionSelected(0);
    const auto* prompt = DialogManager::Instance().find<DialogPrompt>();
    EXPECT_EQ(prompt->firstField()->text(), "Ada");
    // Names of 3 to 30 characters are accepted. 30 comes last so that the field holds a valid name
    // when the dialog is confirmed.
    for (const int length : {0, 2, 3, 31, 30}) {
        prompt->firstField()->setText(QString(length, 'a'));
        EXPECT_EQ(prompt->isAffirmativeEnabled(), length == 3 || length == 30) << length;
    }
    confirm();
    EXPECT_TRUE(toasts("Username changed successfully."));
    EXPECT_EQ(panel.userName(), QString(30, 'a'));

    panel.onMenuOptionSelected(2);
    DialogManager::Instance().find<DialogPrompt>()->firstField()->setText("lovelace@example.org");
    confirm();
    EXPECT_TRUE(toasts(uiText("account_email_verification_sent")));

    panel.onMenuOptionSelected(3);
    confirm();
    // Confirming leads to a second dialog, which the last confirm() of this step answers.
    ASSERT_TRUE(waitUntil([] { return DialogManager::Instance().hasOpenDialog(); }));
    EXPECT_TRUE(waitUntil([&] { return server.outbox().join('\n').contains("lovelace@example.org"); }));
    confirm();

    panel.onMenuOptionSelected(4);
    confirm();
    EXPECT_TRUE(waitUntil([&] { return panel.userEmail().isEmpty(); }));
}

TEST_F(Account, TheClassicPanelUploadsOnlyPictures) {
    AccountPanelHandler panel;
    // A GIF signature with no picture behind it. It has to fail before an upload, leave no dialog
    // open and keep the server's picture empty.
    panel.resizeImageAndUpload("GIF89a");
    EXPECT_TRUE(toasts(uiText("img_processing_error")));
    EXPECT_FALSE(DialogManager::Instance().hasOpenDialog());
    EXPECT_EQ(userOnServer().imageUuid, "");

    QImage photo(900, 600, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // The buffer is not opened here because Qt's image writer opens a closed device for writing by
    // itself.
    QBuffer png;
    photo.save(&png, "PNG");
    panel.resizeImageAndUpload(png.data());
    EXPECT_TRUE(toasts(uiText("profile_changed_successfully")));
    EXPECT_FALSE(DialogManager::Instance().hasOpenDialog());
    EXPECT_NE(panel.imageUuid(), "");
}

} // namespace
} // namespace lumetra::test
