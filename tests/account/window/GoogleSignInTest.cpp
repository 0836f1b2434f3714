#include "account/google/TokenRecord.h"
#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "platform/SceneManager.h"
#include "protocol/ApiPaths.h"
#include "support/ApplicationTest.h"
#include "support/Browser.h"
#include "support/GoogleStandIn.h"
#include "sync/session/LoginDataHolder.h"

#include <QGuiApplication>
#include <QUrlQuery>

namespace lumetra::test {
namespace {

class GoogleSignIn : public ApplicationTest {
protected:
    GoogleSignIn() {
        startServer(google.serverSettings());
        configuration.googleClientId = GoogleStandIn::CLIENT_ID;
        configuration.googleRelayPassword = GoogleStandIn::RELAY_PASSWORD;
        configuration.googleConsentUrl = google.origin() + GoogleStandIn::CONSENT_PATH;
        configuration.googleTokenUrl = google.origin() + GoogleStandIn::TOKEN_PATH;
        configuration.googleProfileUrl = google.origin() + GoogleStandIn::PROFILE_PATH;
    }

    /// Gives the address that the browser is sent to.
    QString openConsentPage() {
        ui().tap("googleSignIn");
        if (!waitUntil([&] { return !browser.opened.isEmpty(); }))
            throw std::runtime_error("no consent page is opened");
        return browser.opened.takeFirst();
    }

    /// A display without a window manager never takes the focus away.
    static void returnToTheWindow() { Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive); }

    void answerConsentPage() {
        GoogleStandIn::browse(openConsentPage());
        returnToTheWindow();
    }

    void expectFailure(const char* textId) {
        ui().waitFor("toast > =" + uiText(textId));
        ToastManager::Instance().dismiss();
        ui().waitUntilGone("dialogTitle");
        EXPECT_EQ(SceneManager::Instance().activeScene(), PcbLevels::LOGIN_PG);
        EXPECT_TRUE(browser.opened.isEmpty());
    }

    void expectSignedIn() {
        waitForScene(PcbLevels::MAIN_MENU_PG);
        const auto& user = LoginDataHolder::Instance().pcbUser();
        ASSERT_TRUE(waitUntil([&] { return user.has_value(); }));
        EXPECT_EQ(user->email, "grace@example.org");
    }

    GoogleStandIn google;
    Browser browser;
};

TEST_F(GoogleSignIn, LeadsThroughConsentToTheMainMenuAndSurvivesARestart) {
    start();
    ui().screenshotBothSizes("login-google");
    const QString page = openConsentPage();
    EXPECT_TRUE(page.endsWith('&') && page.contains("userinfo.email%20https"));
    ui().screenshotBothSizes("login-google-waiting");

    // Coming back too early ends nothing.
    returnToTheWindow();
    runEventsFor(std::chrono::milliseconds(200));
    EXPECT_EQ(GoogleStandIn::browse(page), 200);
    expectSignedIn();
    EXPECT_EQ(GoogleStandIn::browse(server().address() + '/' + ApiPaths::OAUTH_RETRIEVE_RESPONSE +
                                    "?state=" + QUrlQuery(QUrl(page)).queryItemValue("state")),
              404);

    restart();
    expectSignedIn();
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(GoogleSignIn, AnExpiredTokenIsRefreshedOrElseAskedForAgain) {
    start();
    answerConsentPage();
    expectSignedIn();

    // Google refuses the refresh for want of the secret.
    google.expireAccessTokens();
    openScene(PcbLevels::LOGIN_PG);
    answerConsentPage();
    expectSignedIn();

    google.expireAccessTokens();
    Configuration::Instance().googleClientSecret = GoogleStandIn::CLIENT_SECRET;
    openScene(PcbLevels::LOGIN_PG);
    ui().tap("googleSignIn");
    expectSignedIn();
    EXPECT_EQ(google.requestCount(GoogleStandIn::CONSENT_PATH), 2);
}

TEST_F(GoogleSignIn, EachFailureEndsTheRunAndTheNextOneWorks) {
    configuration.googleRelayPassword = "wrong";
    start();
    ui().tap("googleSignIn");
    expectFailure("google_failed_not_set_up");
    Configuration::Instance().googleRelayPassword = GoogleStandIn::RELAY_PASSWORD;

    openConsentPage();
    ui().tap("dialogDismissive");

    google.setBehaviour({.consents = false});
    answerConsentPage();
    expectFailure("google_failed_declined");

    for (const int status : {401, 500}) {
        google.setBehaviour({.profileStatus = status});
        answerConsentPage();
        expectFailure("google_failed");
        EXPECT_FALSE(LoginDataHolder::Instance().hasCredentials());
    }

    google.setBehaviour({});
    ui().tap("googleSignIn");
    expectSignedIn();
}

TEST_F(GoogleSignIn, ATokenForAnotherApplicationIsRefused) {
    start();
    TokenRecord({{{"access_token", google.issueToken("another-client")}}}).Save();
    ui().tap("googleSignIn");
    expectFailure("google_failed");
}

TEST_F(GoogleSignIn, IsNotOfferedWithoutAClientId) {
    configuration.googleClientId.clear();
    start();
    ui().waitFor("signIn");
    EXPECT_FALSE(ui().isShown("googleSignIn"));
}

} // namespace
} // namespace lumetra::test
