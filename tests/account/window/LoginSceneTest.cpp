/*
 * Drives the login scene in a real window against a running server: registration, sign-in,
 * password reset, refusals, an unreachable server and the layout on small displays. The fixture
 * only starts the server; a test sets its configuration, calls start() and then works the forms
 * through the UI driver. Forms hand the typed address on to each other, and several tests rely on
 * that by filling in only what is missing. Two tests enlarge the scene and check the scalers by
 * measured size and by log lines.
 */
#include "account/login/LoginScreen.h"
#include "app/device/ScaleableGraphicalElement.h"
#include "app/dialogs/ToastManager.h"
#include "app/window/MainWindow.h"
#include "base/PcbResourceManager.h"
#include "main/Application.h"
#include "platform/HttpClient.h"
#include "platform/SceneManager.h"
#include "support/ApplicationTest.h"
#include "support/Browser.h"
#include "support/LogCapture.h"
#include "support/TestAccount.h"
#include "sync/session/LoginDataHolder.h"

#include <QRegularExpression>

namespace lumetra::test {
namespace {

class LoginScene : public ApplicationTest {
protected:
    // The window is left to the tests, because configuration such as the input mode or the legal
    // pages has to be set before start().
    LoginScene() { startServer(); }

    void submitLogin(const QString& email, const QString& password) {
        ui().fill("loginEmail", email);
        ui().fill("loginPassword", password);
        ui().tap("signIn");
    }

    // The repetition is passed separately so that a test can make it differ from the account's
    // password.
    void fillRegistration(const TestAccount& account, const QString& repeatedPassword) {
        ui().fill("registrationName", account.name);
        ui().fill("registrationEmail", account.email);
        ui().fill("registrationPassword", account.password);
        ui().fill("registrationRepeatPassword", repeatedPassword);
    }

    /// Waits for the toast and takes it out of the way.
    void expectToast(const QString& text) {
        ui().waitFor("toast > =" + text);
        ToastManager::Instance().dismiss();
    }

    // Describes the account without creating it, so the same data serves for registering through
    // the form and for an account that already exists.
    const TestAccount ada = accountOf("Ada");
};

TEST_F(LoginScene, ANewUserRegistersSignsInAndStaysSignedIn) {
    start();
    ui().waitFor("loginArea");
    ui().screenshotBothSizes("login");
    ui().tap("showRegistration > link");
    fillRegistration(ada, ada.password + 'x');
    ui().tap("register");
    EXPECT_EQ(ui().text("registrationPassword > error"), uiText("validation_text_passwords_not_match"));
    ui().screenshotBothSizes("login-registration");

    // Only the repetition is corrected, yet the error shown at the first password has to go as
    // well.
    ui().fill("registrationRepeatPassword", ada.password);
    EXPECT_FALSE(ui().isShown("error"));
    ui().key(Qt::Key_Return);
    EXPECT_TRUE(ui().text("mailSentText").contains(ada.email));
    ui().screenshotBothSizes("login-mail-sent");

    // The form comes back by itself, with the address filled in and the caret in the password.
    EXPECT_EQ(ui().text("loginEmail"), ada.email);
    ui().type(ada.password);
    ui().key(Qt::Key_Return);
    waitForScene(PcbLevels::MAIN_MENU_PG);

    restart();
    // There is no sign-in between the restart and this check, so the password below must have come
    // from storage.
    EXPECT_EQ(SceneManager::Instance().activeScene(), PcbLevels::MAIN_MENU_PG);
    EXPECT_EQ(LoginDataHolder::Instance().pass(), ada.password);
}

TEST_F(LoginScene, TheConfirmationWaitsForTheClickOnItsWayBack) {
    // The confirmation is held by a hovering pointer, so the test runs with mouse input.
    configuration.inputMode = InputMode::Mouse;
    start();
    const auto registerAndPointAtTheWayBack = [this](const TestAccount& account) {
        ui().tap("showRegistration > link");
        fillRegistration(account, account.password);
        ui().tap("register");
        const QPointF back = ui().reach("mailSentArea > showLogin");
        ui().hover(back);
        // Waits half a second beyond the confirmation's own time. From then on only the pointer
        // resting on the link keeps it open.
        runEventsFor(LoginScreen::MAIL_SENT_TIME + std::chrono::milliseconds(500));
        EXPECT_TRUE(ui().isShown("mailSentArea"));
        return back;
    };

    // At this size the sign-in button comes back where the way back was, and would take the click.
    const QPointF back = registerAndPointAtTheWayBack(ada);
    ui().screenshot("login-mail-sent-held");
    ui().tap(back);
    ui().waitFor("loginArea");
    // A click that fell through to the sign-in button would submit without a password. These two
    // checks look for the mark it would leave on that field.
    EXPECT_FALSE(ui().isShown("loginPassword > error"));
    EXPECT_FALSE(ui().item("loginPassword")->property("rejected").toBool());
    ui().screenshot("login-back-from-mail-sent");

    // Once its time is up, the confirmation goes as soon as the pointer leaves it.
    registerAndPointAtTheWayBack(accountOf("Bob"));
    // The point from the first registration serves again, as the window has kept its size. 200
    // pixels further down the pointer is off the confirmation.
    ui().hover(back + QPointF(0, 200));
    ui().waitFor("loginArea");
    // The address of the latest registration replaces Ada's, which was filled in before.
    EXPECT_EQ(ui().text("loginEmail"), accountOf("Bob").email);
    EXPECT_FALSE(ui().isShown("loginPassword > error"));
}

TEST_F(LoginScene, SaysWhatTheServerRefusedAndStaysUsable) {
    start();
    registerAccount("Ada");
    ui().tap("showRegistration > link");
    fillRegistration(ada, ada.password);
    ui().tap("register");
    expectToast("1006 ...  User is exist!");
    EXPECT_EQ(ui().text("registrationEmail > error"), uiText("registration_failed_email_taken"));

    // Escape leads from the registration back to the sign-in form, whose fields the next step
    // fills.
    ui().key(Qt::Key_Escape);
    submitLogin(ada.email, "wrong");
    expectToast(uiText("login_failed_incorrect_email_or_password"));
    // The same form is used again right after the refusal, which shows that a failed attempt does
    // not block it.
    submitLogin(ada.email, ada.password);
    waitForScene(PcbLevels::MAIN_MENU_PG);
}

TEST_F(LoginScene, AToastOnAPhoneLeavesTheFormInSight) {
    start();
    ui().resize(WindowDriver::PHONE);
    registerAccount("Ada");
    // Compares the toast's rectangle with that of each control, and dismisses the toast only
    // afterwards because its rectangle is needed until then. The screenshot is named after the
    // first control, so the lists must start with different ones.
    const auto expectInSight = [this](const QString& toast, const QStringList& controls) {
        ui().waitFor("toast > =" + toast);
        ui().screenshot("login-toast-over-" + controls.front());
        for (const QString& control : controls)
            EXPECT_FALSE(ui().rectOf("toast").intersects(ui().rectOf(control))) << control.toStdString();
        ToastManager::Instance().dismiss();
    };

    ui().tap("showRegistration > link");
    fillRegistration(ada, ada.password);
    ui().tap("register");
    expectInSight("1006 ...  User is exist!",
                  {"registrationName", "registrationRepeatPassword", "register", "showLogin"});
    ui().key(Qt::Key_Escape);
    submitLogin(ada.email, "wrong");
    expectInSight(uiText("login_failed_incorrect_email_or_password"),
                  {"loginEmail", "loginPassword", "signIn", "showRegistration"});
}

TEST_F(LoginScene, EnlargesEachPanelByItsOwnFactorOnASmallDisplay) {
    start();
    // A phone on its side is under 9 cm tall; the distances of the scalers shrink to 0.6 in a window this small.
    ui().resize({915, 412});
    ui().waitFor("loginArea");
    // Taken before the enlargement, as the reference for the width expected further down.
    const qreal pictureWidth = ui().item("left_side")->width();
    // Has to exist before the scalers run, or a part they miss would go unnoticed.
    LogCapture log;
    enlargeAsOnASmallDisplay();
    // Lets the layout come to rest; sizes measured earlier could belong to a state in between.
    ui().settle();

    // Divides the height on screen by the item's own height, which scaling leaves alone. An item
    // 50 high that is shown 88 high gives 1.76.
    const auto shownScale = [this](const QString& part) {
        return ui().rectOf(part).height() / ui().item(part)->height();
    };
    // Everything shares the factor 1.6, and some panels multiply it by their own: 1.6 * 1.1 = 1.76
    // for the title and fields, 1.6 * 1.2 = 1.92 for the links, and 1.6 alone for the button.
    const std::pair<const char*, double> factors[] = {{"title_text_holder", 1.6 * 1.1},
                                                      {"loginEmail", 1.6 * 1.1},
                                                      {"signIn", 1.6},
                                                      {"forgotPassword", 1.6 * 1.2},
                                                      {"showRegistration", 1.6 * 1.2}};
    for (const auto& [part, factor] : factors)
        EXPECT_NEAR(shownScale(part), factor, 0.001) << part;
    // The enlarged form takes 320 * 0.6 = 192 from the picture.
    EXPECT_EQ(ui().item("left_side")->width(), pictureWidth - 320 * 0.6) << "the form takes room from the picture";
    EXPECT_FALSE(log.contains("cannot be found") || log.contains("is null"));
    ui().screenshot("login-small-display");
    ui().reach("showRegistration");
    ui().screenshot("login-small-display-links");
    ui().tap("showRegistration > link");
    ui().screenshot("login-registration-small-display");
    EXPECT_NEAR(shownScale("registrationName"), 1.6, 0.001);
}

TEST_F(LoginScene, AnEnlargerLogsThePartThatItMissesAndEnlargesNothingThatNeedsIt) {
    start();
    // Within each scaler's group a case adds one more part than the case before, so the search
    // gets one step further before it stops with its log line. `scaled` names what was enlarged up
    // to then: with only register_forgotten_pw_holder present, the missing login panel is logged
    // but the first is still scaled. An item without objectName appears under an empty name, while
    // {} means that nothing was scaled. Names are in alphabetical order because the lists are
    // compared item by item.
    const struct {
        QByteArray qml;
        QString line;
        QStringList scaled;
    } cases[] = {
        {"Item { LoginMainPanelScaler {} }", "Horizontal layout group for is null for panel_content! return", {""}},
        {"Item { LoginPanelLeftSideScaler {} }", "vertical layout for left side panel cannot be found, return", {""}},
        {"Item { LoginPanelLeftSideScaler {} ColumnLayout {} }",
         "vertical layout for left side text holder cannot be found, return",
         {""}},
        {"ColumnLayout { LoginPanelRightSideScaler {} }", "forgotten password panel cannot be found, return", {}},
        {R"(ColumnLayout { LoginPanelRightSideScaler {} Item { objectName: "register_forgotten_pw_holder" } })",
         "login data panel cannot be found, return",
         {"register_forgotten_pw_holder"}},
        {R"(ColumnLayout {
                LoginPanelRightSideScaler {}
                Item { objectName: "register_forgotten_pw_holder" }
                Item { objectName: "login_data_holder" }
            })",
         "vertical layout for login data panel cannot be found, return",
         {"login_data_holder", "register_forgotten_pw_holder"}},
        {R"(ColumnLayout {
                LoginPanelRightSideScaler {}
                Item { objectName: "register_forgotten_pw_holder" }
                ColumnLayout { objectName: "login_data_holder" }
            })",
         "horizontal layout for right side cannot be found, return",
         {"login_data_holder", "register_forgotten_pw_holder"}},
    };
    for (const auto& [qml, line, scaled] : cases) {
        showQml("import Lumetra.Account; " + qml);
        // Made anew in each round and after the scene is loaded, so the count of 1 covers this
        // enlargement alone.
        LogCapture log;
        enlargeAsOnASmallDisplay();
        // Each scene holds a single scaler, so the first one found is the one under test.
        const auto* scaler = application().mainWindow().scene()->findChild<ScaleableGraphicalElement*>();
        ASSERT_TRUE(scaler) << qml.toStdString();
        EXPECT_EQ(log.count(line), 1) << qml.toStdString();
        EXPECT_EQ(scaler->scales().keys(), scaled) << qml.toStdString();
    }
}

TEST_F(LoginScene, EachFormSaysWhenTheServerIsDown) {
    start();
    // Registered while the server still runs, so the credentials are right and the refusal can
    // only come from the missing connection.
    registerAccount("Ada");
    server().stop();
    submitLogin(ada.email, ada.password);
    expectToast(uiText("net_error_unreachable"));

    ui().tap("forgotPassword");
    // No address is typed here; the panel takes it over from the sign-in form.
    ui().tap("sendReset");
    expectToast(uiText("net_error_unreachable"));

    ui().tap("showLogin");
    ui().tap("showRegistration > link");
    fillRegistration(ada, ada.password);
    ui().tap("register");
    // Registration has a text of its own for an unreachable server, unlike the other two forms.
    expectToast(uiText("registration_failed_cannot_connect_to_server"));

    server().restart();
    ui().tap("showLogin > link");
    // Nothing is filled in again: the form must have kept address and password through the
    // failures, and the server must still know the account after its restart.
    ui().tap("signIn");
    waitForScene(PcbLevels::MAIN_MENU_PG);
}

TEST_F(LoginScene, APasswordIsResetFromTheMail) {
    start();
    registerAccount("Ada");
    // The registration may have sent mail of its own, so the test waits for the number to grow and
    // not just for any mail.
    const qsizetype mailsBefore = server().outbox().size();
    ui().fill("loginEmail", ada.email);
    ui().tap("forgotPassword");
    EXPECT_EQ(ui().text("forgottenPwEmail"), ada.email);
    ui().screenshotBothSizes("login-reset");
    ui().tap("sendReset");
    ui().waitFor("mailSentArea");
    // The panel can appear before the mail is in the outbox. Without this wait, last() could
    // return an older mail or find none.
    ASSERT_TRUE(waitUntil([&] { return server().outbox().size() > mailsBefore; }));

    // What the page behind the link sends.
    const QString link = QRegularExpression(R"(http://\S+)").match(server().outbox().last()).captured();
    bool answered = false;
    HttpClient::Instance().send(
        {.method = RequestMethod::POST, .url = link.toUtf8(), .body = "password=new-secret&repeated=new-secret"},
        &HttpClient::Instance(), [&](const HttpResponse&) { answered = true; });
    // The new password counts only once the server has answered. The callback also writes to a
    // local variable, so the test must not go on before it has run.
    ASSERT_TRUE(waitUntil([&] { return answered; }));

    // The old password has to be refused first; success with the new one alone would not show that
    // it was replaced.
    submitLogin(ada.email, ada.password);
    expectToast(uiText("login_failed_incorrect_email_or_password"));
    submitLogin(ada.email, "new-secret");
    waitForScene(PcbLevels::MAIN_MENU_PG);
}

TEST_F(LoginScene, ShowsThePasswordOnRequestAndOpensTheLegalPages) {
    // Has to exist before the links are tapped, as it collects the opened addresses in the order
    // of the taps.
    Browser browser;
    configuration.termsUrl = "https://example.org/terms";
    configuration.privacyUrl = "https://example.org/privacy";
    start();

    ui().fill("loginPassword", "secret");
    // displayText is what the input paints, so it holds mask characters while the password is
    // hidden. The text property would read "secret" in both states.
    const auto shown = [this] { return ui().item("loginPassword > input")->property("displayText").toString(); };
    ui().tap("loginPassword > fieldAction");
    EXPECT_EQ(shown(), "secret");
    ui().tap("loginPassword > fieldAction");
    EXPECT_NE(shown(), "secret");

    ui().tap("terms");
    // The second link is tapped at landscape size, so both layouts have to keep the legal pages
    // within reach.
    ui().resize({915, 412});
    ui().screenshot("login-landscape");
    ui().tap("privacy");
    EXPECT_EQ(browser.opened, (QStringList{configuration.termsUrl, configuration.privacyUrl}));
}

} // namespace
} // namespace lumetra::test
