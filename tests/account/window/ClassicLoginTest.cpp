/*
 * Drives the classic login scene through its window: registration with its field checks, the
 * hidden test page, refused sign-ins, password reset and leaving with the back key. The fixture
 * sets the design and starts the server, but each test calls start() itself, so it can still
 * change the configuration first. Toasts are dismissed once checked, so that a later wait cannot
 * match an old one.
 */
#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"
#include "base/PcbResourceManager.h"
#include "platform/SceneManager.h"
#include "support/ApplicationTest.h"
#include "support/LogCapture.h"
#include "support/TestAccount.h"
#include "support/Wait.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra::test {
namespace {

class ClassicLogin : public ApplicationTest {
protected:
    ClassicLogin() {
        configuration.design = Design::Classic;
        startServer();
    }

    void fillRegistration(const QString& name) {
        ui().fill("input_name", name);
        ui().fill("input_email", ada.email);
        ui().fill("input_password", ada.password);
        ui().fill("input_retype_password", ada.password);
    }

    void expectToast(const QString& text) {
        ui().waitFor("toast > =" + text);
        ToastManager::Instance().dismiss();
    }

    // Only the data of the account. It exists on the server once a test registers it, through the
    // form or with registerAccount().
    const TestAccount ada = accountOf("Ada");
};

TEST_F(ClassicLogin, ANewUserRegistersAndSignsIn) {
    start();
    ui().waitFor("accountScreen");
    ui().screenshotBothSizes("classic-login");
    ui().fill("if_email", "typed@example.org");
    ui().tap("showRegistration");
    EXPECT_EQ(ui().text("input_email"), "typed@example.org");
    ui().key(Qt::Key_Return);
    // The address was carried over from the sign-in form, so three of the four fields are blank.
    EXPECT_EQ(ui().findAll("=This field cannot be left blank").size(), 3);

    // The limit is 30 characters: 31 show the error and disable the button, 30 enable it again.
    fillRegistration(QString(31, 'a'));
    EXPECT_EQ(ui().text("input_name > error"), uiText("validation_text_maximum_length", 30));
    EXPECT_FALSE(ui().item("register")->isEnabled());
    ui().fill("input_name", QString(30, 'a'));
    EXPECT_TRUE(ui().item("register")->isEnabled());
    ui().fill("input_retype_password", ada.password + 'x');
    EXPECT_EQ(ui().text("error"), uiText("validation_text_passwords_not_match"));
    EXPECT_FALSE(ui().item("register")->isEnabled());
    ui().screenshotBothSizes("classic-registration");
    // Removes the 'x' added to the repetition, so that both passwords match once more.
    ui().key(Qt::Key_Backspace);
    EXPECT_TRUE(ui().item("register")->isEnabled());

    // A password changed after its repetition says that they differ, and agrees again with the repetition.
    ui().fill("input_password", ada.password + 'y');
    // Moves the focus out of the password before its error is looked for.
    ui().key(Qt::Key_Tab);
    EXPECT_EQ(ui().text("input_password > error"), uiText("validation_text_passwords_not_match"));
    EXPECT_FALSE(ui().item("register")->isEnabled());
    ui().fill("input_password", ada.password);
    EXPECT_FALSE(ui().isShown("input_password > error"));
    ui().tap("register");
    ui().waitFor("=Successful registration");
    ui().tap("dialogAffirmative");

    ui().waitFor("registerInfoPanel");
    EXPECT_EQ(ui().text("if_email"), ada.email);
    ui().screenshotBothSizes("classic-registered");
    // Types without choosing a field, so this also checks that the caret already waits in the
    // password.
    ui().type(ada.password);
    ui().key(Qt::Key_Return);
    waitForScene(PcbLevels::MAIN_MENU_PG);
}

TEST_F(ClassicLogin, TheTestPageBehindTheVersionMarksTheUserAndSignsOut) {
    start();
    const PcbUser ada = signUp("Ada");
    openScene(PcbLevels::LOGIN_PG);
    // The page has to appear while the pointer is still down; a release before the wait would make
    // this an ordinary tap.
    ui().press(ui().reach("versionText"));
    EXPECT_TRUE(waitUntil([this] { return ui().isShown("loginTestPage"); }));
    ui().release();
    ui().screenshotBothSizes("classic-login-test-page");

    // Capturing has to begin before the taps, as the log lines are the only trace checked for
    // these two buttons.
    const LogCapture log;
    ui().tap("testRead");
    ui().tap("testClose");
    EXPECT_TRUE(log.contains("onReadFromDbClick :: JUST FOR TESTING"));
    EXPECT_TRUE(log.contains("onCloseDbConnectionClick :: JUST FOR TESTING"));
    // One second of slack, so that a time cut to whole seconds does not count as older.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ui().tap("testWrite");
    ASSERT_TRUE(LoginDataHolder::Instance().pcbUser());
    EXPECT_GE(LoginDataHolder::Instance().pcbUser()->getLastModified(), before);

    ui().tap("testLogout");
    EXPECT_TRUE(waitUntil([] { return !LoginDataHolder::Instance().pcbUser(); }));
    ui().key(Qt::Key_Escape);
    ui().waitUntilGone("loginTestPage");
    EXPECT_TRUE(ui().isShown("accountScreen"));
}

TEST_F(ClassicLogin, SaysWhatWasRefusedAndOffersANewPassword) {
    // Replaces the classic design set by the fixture, which works because the window is not
    // started yet.
    configuration.design = Design::Unified;
    start();
    registerAccount("Ada");
    // Counted after the registration, so that mails sent by it do not matter. At the end exactly
    // one more is expected: the first reset sends it, the second meets a stopped server.
    const qsizetype mails = server().outbox().size();
    ui().tap("showRegistration");
    fillRegistration("Ada");
    ui().tap("register");
    EXPECT_EQ(ui().text("input_email > error"), uiText("registration_failed_email_taken"));
    ToastManager::Instance().dismiss();
    ui().tap("back_btn > link");

    // Only the password is typed. The address is still there from the registration form, as the
    // reset panel confirms below.
    ui().fill("if_password", "wrong");
    ui().tap("signIn");
    expectToast(uiText("login_failed_incorrect_email_or_password"));
    EXPECT_EQ(ui().text("resetEmail"), ada.email);
    ui().screenshotBothSizes("classic-wrong-password");
    ui().tap("sendReset");
    ui().tap("alert > dialogAffirmative");
    EXPECT_FALSE(ui().isShown("forgottenPasswordPanel"));

    ui().tap("forgotPassword");
    ui().waitFor("=CREATE PASSWORD");
    ui().screenshotBothSizes("classic-forgotten-password");
    // The server stops while the dialog is open, so the confirmed request fails and must end in a
    // toast without the alert.
    server().stop();
    ui().tap("dialogAffirmative");
    ui().waitFor("toast");
    EXPECT_FALSE(ui().isShown("alert"));
    EXPECT_EQ(server().outbox().size(), mails + 1);
}

TEST_F(ClassicLogin, BackLeavesTheRegistrationAndThenQuitsOnTheSecondPress) {
    start();
    bool quits = false;
    // AppShell outlives this test. The context is declared after `quits` and so destroyed before
    // it, which cuts the connection while the captured flag still exists.
    const QObject context;
    QObject::connect(&AppShell::Instance(), &AppShell::quitting, &context, [&] { quits = true; });
    for (const char* button : {"googleSignIn", "twitterSignIn", "facebookSignIn"}) {
        ui().tap(button);
        expectToast("Not available");
    }

    ui().tap("showRegistration");
    ui().key(Qt::Key_Escape);
    ui().waitFor("accountScreen");
    // The first Escape only left the registration. This one, on the sign-in form, asks for a
    // second press and must not quit yet.
    ui().key(Qt::Key_Escape);
    ui().waitFor("toast > =Press again to exit application.");
    EXPECT_FALSE(quits);
    // Together, so that the time between them cannot run out.
    AppShell::Instance().pressBack();
    AppShell::Instance().pressBack();
    EXPECT_TRUE(quits);
}

} // namespace
} // namespace lumetra::test
