/*
 * Tests sharing in the classic design: the panel that lists a project's collaborators, its address
 * field with suggestions, and the avatar rows. The fixture shares Ada's project with Bob and Cleo
 * but opens no scene, since a test may first sign in as somebody else. openPanel() then goes
 * through the menu to the panel. Rows are addressed by email, and changes are checked against the
 * server's collaborator list.
 */
#include "app/dialogs/ToastManager.h"
#include "browser/classic/collaborators/SharedWithPanelHandler.h"
#include "platform/SceneManager.h"
#include "support/ApplicationTest.h"
#include "support/ClassicMenuSteps.h"
#include "support/FaultProxy.h"
#include "support/Outcome.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra::test {
namespace {

using enum AccessControll;

/// Ada's project "Amp", which Bob edits and Cleo administers.
class ClassicSharing : public ApplicationTest {
protected:
    ClassicSharing() {
        configuration.serverUrl = proxy.url();
        configuration.design = Design::Classic;
        start();
        signUp("Ada");
        amp = createProject("Amp");
        shareProject(amp, registerAccount("Bob"), EDITOR);
        shareProject(amp, registerAccount("Cleo"), ADMIN);
    }

    // Bob finds the project under item_received, hence the parameter. Ada's row is a sign for
    // either user that the list has loaded, because she owns the project.
    void openPanel(const QString& list = "item_projects") {
        openScene(PcbLevels::MAIN_MENU_PG);
        ui().tap(list);
        classic::chooseOption(ui(), "Amp", "share");
        ui().waitFor(rowOf("Ada"));
    }

    static QString rowOf(const QString& name) { return "collaborator " + accountOf(name).email; }

    // Somebody missing from the list counts as NO_ACCESS, which is how a removal is checked.
    AccessControll accessOnServer(const QString& name) const {
        for (const auto& collaborator : resultOf(ProjectCollaboratorNetworkDataSource::getList, amp.uuid)) {
            if (collaborator.user.email == accountOf(name).email)
                return collaborator.getAccessControll();
        }
        return NO_ACCESS;
    }

    static void waitForToast(const QString& text) {
        EXPECT_TRUE(waitUntil([&] { return ToastManager::Instance().text().contains(text); })) << text.toStdString();
        dismissToasts();
    }

    QString shownLevel(const QString& dropdown) const {
        return ui().item(dropdown)->property("displayText").toString();
    }

    FaultProxy proxy{startServer().address()};
    ProjectMeta amp;
};

TEST_F(ClassicSharing, TheOwnerInvitesChangesAndRemoves) {
    registerAccount("Dora");
    openPanel();
    EXPECT_EQ(ui().text(rowOf("Ada") + " > ownerText"), "Owner");
    EXPECT_EQ(ui().text(rowOf("Cleo") + " > ownerText"), "Admin");
    // Bob alone can be removed here: neither the owner nor the admin has the button.
    EXPECT_EQ(ui().findAll("remove").size(), 1);

    ui().fill("emailInput", "nobody@example.org");
    ui().choose("accessControllDropdown", "Reader");
    // While an address is being entered, the button that closes the panel gives way to the one
    // that adds.
    EXPECT_FALSE(ui().isShown("btnDone"));
    ui().tap("btnAdd");
    waitForToast("The collaborator was not added.");
    // A refused address stays for correction. Clearing it also puts the level back from Reader to
    // Editor.
    EXPECT_EQ(ui().text("emailInput"), "nobody@example.org");
    ui().tap("btnClear");
    EXPECT_FALSE(ui().isShown("btnAdd"));
    EXPECT_EQ(shownLevel("accessControllDropdown"), "Editor");

    // The address is taken from the angle brackets, so a pasted mail contact works.
    ui().fill("emailInput", "Dora <dora@example.org>");
    ui().choose("accessControllDropdown", "Reader");
    ui().tap("btnAdd");
    EXPECT_EQ(shownLevel(rowOf("Dora") + " > level"), "Reader");
    EXPECT_EQ(accessOnServer("Dora"), READER);
    EXPECT_EQ(ui().text("emailInput"), "");
    ui().screenshotBothSizes("classic-collaborators");

    ui().choose(rowOf("Bob") + " > level", "Reader");
    // The change is on the server only once the waiting note has gone, so the access is read after
    // that.
    ui().waitUntilGone("=Please wait");
    EXPECT_EQ(accessOnServer("Bob"), READER);
    ui().tap(rowOf("Dora") + " > remove");
    ui().tap("alert > =Yes");
    ui().waitUntilGone(rowOf("Dora"));
    EXPECT_EQ(accessOnServer("Dora"), NO_ACCESS);
    // Bob's new level must outlast the removal of another row.
    EXPECT_EQ(shownLevel(rowOf("Bob") + " > level"), "Reader");
    ui().tap("btnDone");
    ui().waitUntilGone("emailInput");
}

TEST_F(ClassicSharing, AnEditorIsRefusedChangesButCanLeave) {
    signIn(accountOf("Bob"));
    openPanel("item_received");
    ui().choose(rowOf("Bob") + " > level", "Reader");
    waitForToast("The access was not changed.");
    // After a refusal the dropdown must return to the level that the server still has.
    EXPECT_EQ(shownLevel(rowOf("Bob") + " > level"), "Editor");
    ui().settle();
    ui().key(Qt::Key_Escape);
    ui().waitUntilGone("emailInput");

    classic::chooseOption(ui(), "Amp", "share");
    // Bob may remove himself though he may not change his level. The project then leaves his list
    // and the panel closes with it.
    ui().tap(rowOf("Bob") + " > remove");
    ui().tap("alert > =Yes");
    ui().waitFor("=Nothing is shared with you yet");
    EXPECT_FALSE(ui().isShown("emailInput"));
}

TEST_F(ClassicSharing, ASuggestedNameIsNeitherMarkupNorAnAddress) {
    registerAccount("Dora");
    registerAccount("Eve");
    // The first name holds markup and Eve's address, while the entry itself belongs to Dora.
    proxy.answer("getRelatedee", 200,
                 R"({"error":null,"data":[{"name":"<i>Dora</i> eve@example.org","email":"dora@example.org"},
                                          {"name":"Bob","email":"bob@example.org"}]})");
    openPanel();
    ui().fill("emailInput", "example");
    EXPECT_TRUE(waitUntil([&] { return ui().findAll("suggestion").size() == 2; }));
    ui().screenshotBothSizes("classic-suggestions");
    // One letter is too short to search with, and "DORA" finds nothing because case counts.
    for (const char* text : {"D", "DORA"}) {
        ui().fill("emailInput", text);
        EXPECT_FALSE(ui().isShown("suggestion")) << text;
    }
    ui().fill("emailInput", "Do");
    // The name's own markup is escaped, and the one tag that takes effect is the highlight around
    // the match "Do".
    EXPECT_EQ(ui().text("suggestion > label"),
              "&lt;i&gt;<b><font color=\"#FF9800\">Do</font></b>ra&lt;/i&gt; eve@example.org | dora@example.org");
    EXPECT_FALSE(ui().isShown("btnAdd"));

    ui().tap("suggestion");
    // The field gets the plain text, without escapes or highlight. Adding must then use the
    // address after the bar, not Eve's inside the name.
    EXPECT_EQ(ui().text("emailInput"), "<i>Dora</i> eve@example.org | dora@example.org");
    EXPECT_FALSE(ui().isShown("suggestion"));
    ui().tap("btnAdd");
    ui().waitFor(rowOf("Dora"));
    EXPECT_EQ(accessOnServer("Eve"), NO_ACCESS);
}

TEST_F(ClassicSharing, TheAvatarRowsCountWhoDoesNotFit) {
    showQml(R"(import Lumetra.Browser
        Column {
            padding: 16; spacing: 16
            SharedWithPanel { handler: SharedWithPanelHandler {} }
            SharedWithLongPanel { handler: SharedWithLongPanelHandler { maxVisibleCollabs: 4 } }
        })");
    struct Case {
        QString row;
        size_t collaborators;
        int avatars;
        QString plus;
        int dividers;
    };
    // The plus button takes a place of its own: sharedWith shows five of five, but of six only
    // four and "+2". The long row, limited to 4, shows three of five and "+2". It has a divider
    // for four and five people but none for one.
    for (const auto& [row, count, avatars, plus, dividers] :
         {Case{"sharedWith", 5, 5, "", 0}, Case{"sharedWith", 3, 3, "", 0}, Case{"sharedWith", 6, 4, "+2", 0},
          Case{"sharedWithLong", 1, 1, "", 0}, Case{"sharedWithLong", 4, 4, "", 1},
          Case{"sharedWithLong", 5, 3, "+2", 1}}) {
        SCOPED_TRACE(row.toStdString() + ' ' + std::to_string(count));
        // Feeds the handler directly with copies of the first collaborator, so no further accounts
        // are needed. That first one is Ada, as the toast at the end shows.
        ui().item(row)->property("handler").value<SharedWithPanelHandler*>()->onCollaboratorsLoaded(
            std::vector(count, resultOf(ProjectCollaboratorNetworkDataSource::getList, amp.uuid).at(0)));
        ui().settle();
        EXPECT_EQ(ui().findAll(row + " > collabAvatar").size(), avatars);
        EXPECT_EQ(ui().findAll(row + " > divider").size(), dividers);
        const QString button = row + " > plusMembersBtn";
        // A hidden button counts as an empty text, so one comparison covers rows with and without
        // it.
        EXPECT_EQ(ui().isShown(button) ? ui().text(button) : "", plus);
    }
    ui().screenshot("classic-avatar-rows");
    ui().tap("sharedWith > collabAvatar");
    waitForToast("Ada clicked !");
}

} // namespace
} // namespace lumetra::test
