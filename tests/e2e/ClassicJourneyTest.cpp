/*
 * Plays user journeys through the application against a server started for the test, and checks
 * that a board comes back exactly as it was drawn. The base fixture supplies the drawing step and
 * a direct look at the project on the server; both tests compare text from describeBoard(). One
 * test passes a single project around three designs, the other walks a new user through
 * registration, export, sharing, pictures and the trash. The steps share one account and the
 * project "Amp", so they depend on their order.
 */
#include "model/elements/Pad.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "support/BoardScreenTest.h"
#include "support/ClassicMenuSteps.h"
#include "support/EditorSteps.h"
#include "support/Edits.h"
#include "support/Outcome.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra::test {
namespace {

using classic::chooseOption;

// Ends up in test names and screenshot file names, so the words must stay plain letters. Every
// value other than New and Classic gives "unified".
std::string nameOf(Design design) {
    return design == Design::New ? "new" : design == Design::Classic ? "classic" : "unified";
}

class DesignJourney : public BoardScreenTest {
protected:
    // Runs before the constructor of a derived fixture, so the server is already up when that one
    // calls start().
    DesignJourney() { startServer(); }

    /// A pad and a track from it at the height `y`, each with a value that no tool starts with.
    void drawPadAndTrack(float y, const QString& drilling, const QString& trackWidth) {
        chooseToolOnScreen(ui(), "bt_throughhole");
        changePropertyOnScreen(ui(), "drilling", drilling);
        // The property has to be set before this tap, because the expectation below reads it from
        // the pad that the tap places.
        ui().tap(at({15, y}));
        EXPECT_FLOAT_EQ(newest<Pad>().hole.width, drilling.toFloat());

        chooseToolOnScreen(ui(), "bt_track");
        changePropertyOnScreen(ui(), "width", trackWidth);
        // The track starts on the pad, runs level and then bends: y = 15 gives (15, 15), (30, 15)
        // and (40, 20). The three taps leave it open until the apply button is tapped.
        for (const MetricCoord point : {MetricCoord{15, y}, {30, y}, {40, y + 5}})
            ui().tap(at(point));
        ui().tap("bt_upper_menu_apply");
        EXPECT_FLOAT_EQ(newest<Track>().width, trackWidth.toFloat());
    }

    // The last element of the list counts as the newest, so call this right after drawing. The
    // cast to a reference throws std::bad_cast if that element has another type, which fails the
    // test instead of reading a wrong object.
    template <typename Element>
    static const Element& newest() {
        return dynamic_cast<const Element&>(*PCBElementsHolder::Instance().elementList().back());
    }

    // Takes the first of the user's own projects, so it is unambiguous just while the user owns a
    // single one.
    static ProjectMeta projectOnServer() {
        const QString uuid = resultOf(ProjectListNetworkDataSource::getList, ProjectListType::OWN).at(0).uuid;
        return resultOf(ProjectMetaNetworkDataSource::getSingle, uuid);
    }
};

TEST_F(DesignJourney, AProjectEditedInOneDesignOpensUnchangedInTheOthers) {
    start();
    signUp("Ada");
    createProject("Amp");
    // The design is set in the configuration before the restart, so each call opens the stored
    // project in a freshly started application.
    const auto openIn = [this](Design design) {
        configuration.design = design;
        restart();
        openProjectOnScreen(ui(), "Amp");
    };

    const std::array designs{Design::Classic, Design::Unified, Design::New};
    for (size_t turn = 0; turn < designs.size(); ++turn) {
        openIn(designs[turn]);
        // Each turn adds elements at its own height with its own values, so they can be told
        // apart: turn 0 draws at y = 15 with 0.3 and 0.45, turn 1 at 25 with 0.4 and 0.55, turn 2
        // at 35 with 0.5 and 0.65.
        drawPadAndTrack(15 + 10 * float(turn), QString("0.%1").arg(turn + 3), QString("0.%1").arg(45 + 10 * turn));
        const QString drawn = describeBoard();
        closeEditorOnScreen(ui());
        // Read after the editor is closed, as in the loop below, so both counts are taken at the
        // same point. Opening and closing without an edit must not add a commit.
        const int snippets = projectOnServer().syncInfoV2.value().commitCount;

        // The modulo picks the two designs not used for editing: turn 1 edits in Unified and opens
        // in New, then Classic.
        for (const Design other : {designs[(turn + 1) % 3], designs[(turn + 2) % 3]}) {
            SCOPED_TRACE("edited in " + nameOf(designs[turn]) + ", opened in " + nameOf(other));
            openIn(other);
            EXPECT_EQ(describeBoard(), drawn);
            closeEditorOnScreen(ui());
            EXPECT_EQ(projectOnServer().syncInfoV2.value().commitCount, snippets);
        }
    }
}

class ClassicJourney : public DesignJourney, public testing::WithParamInterface<Design> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() already works
    // here. The design must be chosen before start().
    ClassicJourney() {
        configuration.design = GetParam();
        start();
    }

    // Toasts are dismissed first so that a passing message does not get into the pictures. The
    // design is part of the name, which keeps the two runs from sharing file names.
    void look(const QString& screen) {
        dismissToasts();
        ui().screenshotBothSizes(QString("journey-%1-%2").arg(nameOf(GetParam()).c_str(), screen));
    }

    void startAsNewUser() {
        const TestAccount ada = accountOf("Ada");
        ui().tap("showRegistration");
        ui().fill("input_name", ada.name);
        ui().fill("input_email", ada.email);
        ui().fill("input_password", ada.password);
        ui().fill("input_retype_password", ada.password);
        ui().tap("register");
        ui().tap("alert > dialogAffirmative");
        // After registration the password alone is typed; the sign-in has to know the e-mail
        // address already.
        ui().fill("if_password", ada.password);
        ui().tap("signIn");
        ui().waitFor("=No projects yet");
        look("no-projects");
    }

    void drawAndExport() {
        openProjectOnScreen(ui(), "Amp");
        drawPadAndTrack(20, "0.7", "0.65");
        look("editor");
        exportOnScreen(ui(), "gbr");
        // These two formats end with an alert that must be confirmed before the next step; the
        // Gerber export above has none.
        for (const char* format : {"img", "pdf"}) {
            exportOnScreen(ui(), format);
            ui().tap("alert > =OK");
        }
        drawn = describeBoard();
        closeEditorOnScreen(ui());
        ui().waitFor(cardOf("Amp"));
        ui().waitUntilGone(cardOf("Amp") + " > placeholder");
        look("projects");

        ui().tap("item_downloads");
        // The "img" export is listed as PNG.
        for (const char* type : {"=GBR", "=PNG", "=PDF"})
            ui().waitFor(QString("exportRow > ") + type);
        look("exports");
    }

    void addGalleryPicture() {
        ui().tap("item_projects");
        chooseOption(ui(), "Amp", "info");
        ui().waitFor("ownerName > =Ada");
        look("info");
        // Counted beforehand so that the checks ask for exactly one more picture, first on the
        // screen and then on the server.
        const size_t before = projectOnServer().images.size();
        ui().tap("galleryBtn");
        ui().tap("addImageBtn");
        classic::pickPicture(ui(), configuration.dataDir + "/amp.png", Qt::darkGreen);
        EXPECT_TRUE(waitUntil([&] { return size_t(ui().findAll("galleryImage").size()) == before + 1; }));
        ui().waitUntilGone("galleryImage > placeholder");
        EXPECT_EQ(projectOnServer().images.size(), before + 1);
        look("gallery");
        ui().tap("project_gallery_panel > navigation");
        ui().tap("projectInfo > dialogDismissive");
    }

    void addAvatar() {
        ui().tap("headerImage");
        classic::chooseAccountOption(ui(), "Change profile picture");
        classic::pickPicture(ui(), configuration.dataDir + "/ada.png", Qt::darkCyan);
        // The server is asked for the picture once the placeholder in the drawer has gone, not
        // straight after picking the file.
        ui().waitUntilGone("drawer > placeholder");
        EXPECT_NE(resultOf(UserNetworkDataSource::getUserData).imageUuid, "");
        look("account");
        ui().tap("item_about");
        look("about");
    }

    /// Only people with whom a project is shared already are suggested.
    void shareWithAutocomplete() {
        // Grace starts as a stranger to Ada, so her full address is needed for "Blinker". That
        // share is what lets "Gr" bring up a suggestion for "Amp".
        const TestAccount grace = registerAccount("Grace");
        ui().tap("item_projects");
        classic::createProjectOnScreen(ui(), "Blinker");
        chooseOption(ui(), "Blinker", "share");
        ui().fill("emailInput", grace.email);
        ui().tap("btnAdd");
        ui().waitFor("collaborator " + grace.email);
        ui().tap("btnDone");

        chooseOption(ui(), "Amp", "share");
        ui().fill("emailInput", "Gr");
        ui().waitFor("suggestion");
        look("suggestion");
        ui().tap("suggestion");
        ui().tap("btnAdd");
        ui().waitFor("collaborator " + grace.email);
        ui().tap("btnDone");
        // "Blinker" must leave both the list and the trash: trashAndRestore() waits for each to be
        // empty, and projectOnServer() takes the first project it finds.
        chooseOption(ui(), "Blinker", "delete");
        ui().waitUntilGone(cardOf("Blinker"));
        dismissToasts();
        ui().tap("item_trash");
        chooseOption(ui(), "Blinker", "delete");
        ui().tap("confirm");
        ui().waitFor("=The trash is empty");
        dismissToasts();
        EXPECT_EQ(resultOf(ProjectCollaboratorNetworkDataSource::getList, projectOnServer().uuid).at(1).user.email,
                  grace.email);
    }

    void trashAndRestore() {
        ui().tap("item_projects");
        ui().tap("viewTiles");
        look("tiles");
        chooseOption(ui(), "Amp", "delete");
        // Appears just if "Amp" was the last project in the list.
        ui().waitFor("=No projects yet");
        ui().tap("item_trash");
        ui().waitFor(cardOf("Amp"));
        look("trash");
        chooseOption(ui(), "Amp", "restore");
        ui().waitFor("=The trash is empty");
        ui().tap("item_projects");
    }

    // The board as drawAndExport() left it, taken before the editor closes and compared once the
    // project is back from the trash.
    QString drawn;
};

INSTANTIATE_TEST_SUITE_P(Designs, ClassicJourney, testing::Values(Design::Classic, Design::Unified),
                         [](const auto& info) { return nameOf(info.param); });

// The project must exist before drawAndExport() opens it, and sharing must clear away its second
// project before the gallery and trash steps run.
TEST_P(ClassicJourney, ANewUserDrawsExportsAndRestoresABoard) {
    startAsNewUser();
    classic::createProjectOnScreen(ui(), "Amp");
    drawAndExport();
    shareWithAutocomplete();
    addAvatar();
    addGalleryPicture();
    trashAndRestore();
    openProjectOnScreen(ui(), "Amp");
    EXPECT_EQ(describeBoard(), drawn);
}

} // namespace
} // namespace lumetra::test
