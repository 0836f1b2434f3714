/*
 * Tests the application as a window and as a process: replacing a scene, restarting, closing
 * behind a guard, picking a file, the test driver's gestures and the command line. Each test but
 * the last calls start(), acts through ui() and checks what is shown or what a callback stored.
 * The last one runs the built program as a child process instead.
 */
#include "app/dialogs/UiDialogManager.h"
#include "app/images/PcbImagePicker.h"
#include "main/Application.h"
#include "support/ApplicationTest.h"
#include "support/Paths.h"

#include <QProcess>
#include <QQuickWindow>

namespace lumetra::test {
namespace {

using testing::HasSubstr;

class Window : public ApplicationTest {};

TEST_F(Window, ANewSceneEndsTheOldOneAndItsDialogsAndGetsTheKeys) {
    start();
    showQml(R"(Item { objectName: "first" })");
    // A QPointer turns null when its object is destroyed, so the check below tells a deleted scene
    // from one that is merely hidden.
    const QPointer first = ui().item("first");
    UiDialogManager::ShowAlert(&application(), {.body = "Question"});
    ui().waitFor("alert");

    // Nothing clicks this item or asks for focus, so the typed "ab" can reach it only if a new
    // scene is given the keys by itself.
    showQml(R"(Item { objectName: "second"; property string text; Keys.onPressed: event => text += event.text })");
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(ui().isShown("alert"));
    ui().type("ab");
    EXPECT_EQ(ui().text("second"), "ab");
    ui().resize(WindowDriver::PHONE);
    EXPECT_EQ(ui().item("second")->size(), QSizeF(WindowDriver::PHONE));
}

TEST_F(Window, ARestartFindsTheInstallationAndTheStoredLogin) {
    start();
    EXPECT_EQ(SceneManager::Instance().activeScene(), PcbLevels::LOGIN_PG);
    const QString installId = PcbApplication::Instance().Uuid();
    LoginDataHolder::Instance().setCredentials("ada@example.org", "secret");
    // The login has to be written out before the restart, as the checks after it read what was
    // stored.
    LoginDataHolder::Instance().writeCurrentUserAndPassToStorage();

    restart();
    EXPECT_EQ(PcbApplication::Instance().Uuid(), installId);
    EXPECT_EQ(LoginDataHolder::Instance().pass(), "secret");
}

TEST_F(Window, StaysOpenUntilTheQuitGuardAgrees) {
    start();
    bool quit = false;
    QObject::connect(&AppShell::Instance(), &AppShell::quitting, &application(), [&] { quit = true; });
    // A guard gets a callback and may answer later. Only the affirmative button calls it; "Stay"
    // has no handler, so the guard gives no answer and the window stays open.
    AppShell::Instance().addQuitGuard(&application(), [this](const AppShell::QuitAnswer& answer) {
        UiDialogManager::ShowAlert(&application(),
                                   {.onAffirmative = [answer] { answer(true); }, .dismissiveText = "Stay"});
    });

    EXPECT_FALSE(ui().window().close());
    ui().tap("=Stay");
    ui().waitUntilGone("alert");
    EXPECT_FALSE(quit);
    // The guard is asked anew at each attempt to close. This time Return accepts the alert, which
    // runs answer(true) and lets the program quit.
    EXPECT_FALSE(ui().window().close());
    ui().key(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return quit; }));
}

TEST_F(Window, PicksAnImageFile) {
    start();
    // The name is awkward on purpose: in a URL an unescaped # would cut off the rest of the path,
    // and the extension is in capitals.
    const QString path = configuration.dataDir + "/Holiday/photo #1.JPG";
    for (const QString& file : {path, path + ".txt", path + ".zip"})
        writeFile(file, "photo");
    // The optional tells a callback that has not run from one that reported an empty path, which
    // is what Cancel gives.
    std::optional<QString> picked;
    const auto pick = [&] {
        SystemServices::Instance().pickImage(&application(), [&](const QString& file) { picked = file; });
    };

    pick();
    ui().tap("=Cancel");
    EXPECT_TRUE(waitUntil([&] { return picked == QString(); }));
    ui().waitUntilGone("=Load File");

    pick();
    DialogManager::Instance().find<PcbImagePicker>()->choose(configuration.dataDir);
    ui().tap("=Holiday");
    ui().waitFor("=photo #1.JPG");
    // The image filter hides the .txt file. "All files" brings it up but still leaves out the
    // .zip.
    EXPECT_FALSE(ui().isShown("=photo #1.JPG.txt"));
    ui().tap("=All files");
    ui().waitFor("=photo #1.JPG.txt");
    EXPECT_FALSE(ui().isShown("=photo #1.JPG.zip"));
    ui().tap("=photo #1.JPG");
    ui().screenshotBothSizes("image-picker");
    ui().tap("=Load");
    EXPECT_TRUE(waitUntil([&] { return picked == path; }));
}

TEST_F(Window, TheDriversGesturesArriveAsSuch) {
    start();
    showQml(R"(Item {
        Rectangle { objectName: "sheet"; x: 400; y: 200; width: 400; height: 400; PinchHandler {} }
        Rectangle { objectName: "handle"; x: 900; width: 100; height: 100; DragHandler {} }
        ListView {
            objectName: "list"; width: 300; height: 400; model: 100; clip: true
            delegate: ListRow { width: 300; text: "Row " + index; onClicked: ToastManager.show(text) }
        }
    })");
    ui().pinch(ui().reach("sheet"), 100, 300);
    EXPECT_GT(ui().item("sheet")->scale(), 1.5);
    // The pointer travels 200 to the right, so the handle should go from 900 to about 1100. The
    // tolerance covers the distance a DragHandler lets pass before it takes hold.
    ui().drag({950, 50}, {1150, 50});
    EXPECT_NEAR(ui().item("handle")->x(), 1100, 40);
    // A ListView creates delegates only around its visible part, so row 60 must be scrolled to
    // before it can be tapped.
    ui().scrollTo("list", "=Row 60");
    ui().tap("=Row 60");
    EXPECT_EQ(ui().text("toastText"), "Row 60");
}

TEST_F(Window, TheProgramAnswersItsOptionsWithoutADisplay) {
    const struct {
        QStringList arguments;
        int exitCode;
        const char* answer;
    } runs[] = {{{"--help"}, 0, "--data-dir"},
                {{"--version"}, 0, "1."},
                {{"--design", "baroque"}, 1, "design"},
                {{}, 1, "no display"}};
    for (const auto& [arguments, exitCode, answer] : runs) {
        // A default-constructed environment is empty, so the child inherits no display variables
        // and the run without arguments ends with "no display". HOME points into the test's own
        // data directory.
        QProcessEnvironment environment;
        environment.insert("HOME", configuration.dataDir);
        QProcess program;
        program.setProcessEnvironment(environment);
        // With the channels merged, the answer is found whether it was written to standard output
        // or standard error.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(programPath("lumetra"), arguments);
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), exitCode) << answer;
        EXPECT_THAT(program.readAll().toStdString(), HasSubstr(answer));
    }
}

} // namespace
} // namespace lumetra::test
