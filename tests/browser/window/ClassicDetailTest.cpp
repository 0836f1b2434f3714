/*
 * Drives the classic design's detail panel, info panel, info dialog and gallery for one project,
 * and compares what they show with what the server holds. The fixture signs Ada up, pushes the
 * project and opens the main menu, so a test begins at the project's card. User actions go through
 * ui(), while onServer() reads the stored record back. Requests pass through the proxy, where a
 * test can plant a refusal, a shortened list or a delay before the action that meets it.
 */
#include "app/dialogs/ToastManager.h"
#include "platform/SceneManager.h"
#include "support/ApplicationTest.h"
#include "support/ClassicMenuSteps.h"
#include "support/FaultProxy.h"
#include "support/Outcome.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra::test {
namespace {

using classic::answerPrompt;
using classic::chooseOption;

// Sent with HTTP status 200, so the failure lies in the body alone. The tests plant it for one
// request, and the next try reaches the server.
const QByteArray REFUSAL = R"({"error": {"status": 3000, "message": "No room."}})";

/// Ada's project "Preamp", which has a long description.
class ClassicDetail : public ApplicationTest {
protected:
    // The address and the design have to be set before start(). The project is pushed before the
    // scene opens, so the first list already contains it.
    ClassicDetail() {
        configuration.serverUrl = proxy.url();
        configuration.design = Design::Classic;
        start();
        signUp("Ada");
        // The description is 20 × 21 + 4 = 424 characters long, and the equality checks against it
        // fail if a part is lost on the way.
        project = resultOf(
            ProjectMetaNetworkDataSource::pushSingle,
            ProjectMeta{.name = "Preamp", .description = QString("A quiet input stage. ").repeated(20) + "End."});
        openScene(PcbLevels::MAIN_MENU_PG);
        ui().waitFor(cardOf("Preamp"));
    }

    // Fetches the record anew by uuid, which still finds it after a rename.
    ProjectMeta onServer() const { return resultOf(ProjectMetaNetworkDataSource::getSingle, project.uuid); }

    // Waits for the owner's name, not the user's: Grace, who only reads the project, sees "Ada"
    // here too.
    void openDetail() {
        ui().tap("viewRows");
        ui().tap("arrowRight");
        ui().waitFor("project_detail_panel > =Ada");
    }

    /// The protocol lets a list shorten descriptions, which our server does not do.
    void showAShortenedDescription() {
        // The constructor has waited for the card, so a list exchange with a reply exists for
        // back() and value() to take.
        QByteArray list = proxy.exchanges("project/getList").back().reply.value();
        // The description holds nothing that JSON would escape, so its plain bytes are found in
        // the reply.
        list.replace(project.description.toUtf8(), "A quiet");
        list.replace(R"("descriptionTruncated":false)", R"("descriptionTruncated":true)");
        // Leaving for the trash and coming back makes the menu load the list again. The altered
        // reply serves one request, so it is planted after the trash has loaded, or the trash
        // would use it up.
        ui().tap("item_trash");
        ui().waitFor("=The trash is empty");
        proxy.answer("project/getList", 200, list, 1);
        ui().tap("item_projects");
    }

    // Dismisses the toast after the match, so that a later wait cannot be met by an old one.
    static void awaitToast(const QString& start) {
        EXPECT_TRUE(waitUntil([&] { return ToastManager::Instance().text().startsWith(start); }))
            << start.toStdString();
        dismissToasts();
    }

    FaultProxy proxy{startServer().address()};
    ProjectMeta project;
};

TEST_F(ClassicDetail, TheDetailPanelRenamesTrashesAndRestores) {
    openDetail();
    ui().waitFor("=" + project.description);
    EXPECT_FALSE(ui().isShown("restoreBtn"));
    ui().screenshotBothSizes("classic-detail");
    ui().tap("renameBtn");
    ui().waitFor("project_meta_input_panel > =Change project name");
    EXPECT_EQ(ui().text("fieldName"), "Preamp");
    ui().screenshotBothSizes("classic-rename");
    // The panel must then show exactly "Mixer", so the typed text has to take the place of the
    // prefilled "Preamp".
    ui().type("Mixer");
    ui().key(Qt::Key_Return);
    ui().waitUntilGone("fieldName");
    ui().waitFor("project_detail_panel > =Mixer");
    // A rename must leave the description alone.
    EXPECT_EQ(onServer().description, project.description);

    ui().tap("deleteBtn");
    ui().tap("alert > =Yes");
    awaitToast("Project moved to the trash");
    ui().tap("item_trash");
    ui().tap("arrowRight");
    ui().tap("restoreBtn");
    awaitToast("Project restored");
    // Restoring leads from the trash back to the user's own projects, where the add button is.
    ui().waitFor("btnAddProject");
    EXPECT_FALSE(onServer().deleted);
}

TEST_F(ClassicDetail, TheInfoPanelStaysInEditModeUntilTheServerHasTheChanges) {
    openDetail();
    ui().tap("infoBtn");
    ui().waitFor("permission > =owner");
    ui().tap("btn_edit");
    // Three letters are too few in this panel, though the rename prompt takes "Mix". The four of
    // "Mixe" pass.
    ui().fill("projectNameInput", "Mix");
    ui().tap("btn_done");
    ui().waitFor("projectNameInput > error");
    ui().screenshotBothSizes("classic-info-edit");

    ui().fill("projectNameInput", "Mixe");
    ui().fill("descriptionInput", "Two channels");
    // The first save is refused and the second goes through. Since btn_done can be tapped again,
    // the panel is still in edit mode with the typed values.
    proxy.answer("pushMeta", 200, REFUSAL, 1);
    ui().tap("btn_done");
    awaitToast("The changes were not saved.");
    ui().tap("btn_done");
    ui().waitFor("btn_edit");
    EXPECT_EQ(onServer().name, "Mixe");
    ui().key(Qt::Key_Escape);
    ui().waitFor("project_detail_panel > =Two channels");
}

/// The list shortens the description, as the protocol allows, and the first save is refused.
TEST_F(ClassicDetail, ARowIsRenamedOnlyWithANameTheServerTakesAndKeepsItsWholeDescription) {
    showAShortenedDescription();
    ui().waitFor(cardOf("Preamp"));

    chooseOption(ui(), "Preamp", "rename");
    const int pushes = proxy.count("pushMeta");
    // Planted before the loop, yet it meets "Mix": the two names before it are stopped on the spot
    // and send nothing that could use it up.
    proxy.answer("pushMeta", 200, REFUSAL, 1);
    // Two and sixteen characters fall just outside the accepted lengths, and three is the shortest
    // that passes.
    for (const auto& [typed, accepted] : {std::pair{"Mi", false}, {"Sixteen letters!", false}, {"Mix", true}}) {
        ui().fill("fieldName", typed);
        ui().tap("okBtn");
        EXPECT_EQ(ui().isShown("fieldName > error"), !accepted) << typed;
        if (!accepted) {
            EXPECT_EQ(proxy.count("pushMeta"), pushes);
        }
    }
    awaitToast("The name was not saved.");
    EXPECT_EQ(ui().text("fieldName"), "Mix") << "what was typed stays";
    ui().tap("okBtn");
    ui().waitUntilGone("fieldName");
    EXPECT_EQ(onServer().name, "Mix");
    // The list knew only "A quiet", so a rename that pushed the list's copy would have cut the
    // stored text.
    EXPECT_EQ(onServer().description, project.description);
    ui().waitFor(cardOf("Mix"));

    chooseOption(ui(), "Mix", "rename");
    ui().fill("fieldName", "Other");
    ui().key(Qt::Key_Escape);
    ui().waitUntilGone("fieldName");
    EXPECT_EQ(onServer().name, "Mix");
}

TEST_F(ClassicDetail, TheDialogNeverSavesAShortenedDescription) {
    showAShortenedDescription();
    // Holds back the full record, so the dialog has nothing but the shortened description to show.
    proxy.inject(FaultProxy::Fault::HoldRequest, "getMeta");
    chooseOption(ui(), "Preamp", "info");
    ui().tap("changeTitle");
    answerPrompt(ui(), "Mixer");
    // Editing stays blocked until the whole text is there, while the title can already be changed.
    EXPECT_FALSE(ui().item("changeDescription")->isEnabled());
    ui().tap("projectInfo > dialogAffirmative");
    // Healed after OK, so the save is asked for while the full record is still on hold.
    proxy.heal();
    ui().waitFor(cardOf("Mixer"));
    EXPECT_EQ(onServer().description, project.description);
}

TEST_F(ClassicDetail, TheDialogKeepsItsChangesPendingUntilOk) {
    // Compared after three openings of the dialog: OK without a change, a dismissed change and a
    // change not yet confirmed may none of them push.
    const int pushes = proxy.count("pushMeta");
    for (const char* button : {"dialogAffirmative", "dialogDismissive"}) {
        chooseOption(ui(), "Preamp", "info");
        ui().waitFor("=" + project.description);
        // The QString makes this a comparison of text rather than of pointers.
        if (button == QString("dialogDismissive")) {
            ui().tap("changeTitle");
            answerPrompt(ui(), "Mixer");
        }
        ui().tap(button);
        ui().waitUntilGone("projectInfo");
    }

    chooseOption(ui(), "Preamp", "info");
    ui().tap("changeDescription");
    answerPrompt(ui(), "Two channels");
    ui().screenshotBothSizes("classic-info-dialog");
    // The detour through the gallery and the list must bring the user back to a dialog that still
    // has the unsaved description.
    ui().tap("galleryBtn");
    ui().tap("project_gallery_panel > navigation");
    ui().tap("showList");
    ui().tap("btnDone");
    ui().waitFor("projectInfo > =Two channels");
    EXPECT_EQ(proxy.count("pushMeta"), pushes);
    ui().tap("dialogAffirmative");
    // The dialog's push may still be under way after the tap, so the server is asked until it has
    // the text.
    EXPECT_TRUE(waitUntil([&] { return onServer().description == "Two channels"; }));
    EXPECT_EQ(onServer().name, "Preamp");
}

TEST_F(ClassicDetail, TheGalleryAddsAndDeletesPicturesAndReportsRefusals) {
    const auto addPicture = [this] {
        ui().tap("addImageBtn");
        classic::pickPicture(ui(), configuration.dataDir + "/board.png", Qt::darkGreen);
    };
    const auto deletePicture = [this] {
        ui().tap("deleteImageBtn");
        ui().tap("alert > =Yes");
    };
    openDetail();
    ui().tap("galleryBtn");
    ui().waitFor("=No pictures yet");
    EXPECT_FALSE(ui().isShown("btn_edit"));
    // The first picture is refused and the second accepted, which is why the server has exactly
    // one further down.
    proxy.answer("pushImage", 200, REFUSAL, 1);
    addPicture();
    awaitToast("error pushing image data to server.");
    addPicture();
    ui().tap("btn_edit");
    EXPECT_FALSE(ui().isShown("addImageBtn"));
    ui().waitUntilGone("galleryImage > placeholder");
    ui().screenshotBothSizes("classic-gallery");

    proxy.answer("deleteImage", 200, REFUSAL, 1);
    deletePicture();
    awaitToast("The picture was not deleted.");
    EXPECT_EQ(onServer().images.size(), 1U);
    deletePicture();
    // The add button is hidden in edit mode, so its return shows that deleting the last picture
    // ends that mode.
    ui().waitFor("addImageBtn");
    EXPECT_TRUE(onServer().images.empty());
    ui().key(Qt::Key_Escape);
    ui().waitFor("project_detail_panel");
}

TEST_F(ClassicDetail, AReaderIsOfferedNoChanges) {
    const TestAccount grace = registerAccount("Grace");
    shareProject(project, grace, AccessControll::READER);
    signIn(grace);
    ui().tap("item_received");
    openDetail();
    // Both halves must be false: renaming is not shown, while the delete button exists but is
    // disabled.
    EXPECT_FALSE(ui().isShown("renameBtn") || ui().item("deleteBtn")->isEnabled());
    ui().tap("infoBtn");
    ui().waitFor("permission > =reader");
    EXPECT_FALSE(ui().isShown("btn_edit"));
    ui().tap("galleryBtn");
    ui().waitFor("=No pictures yet");
    EXPECT_FALSE(ui().isShown("addImageBtn"));
}

} // namespace
} // namespace lumetra::test
