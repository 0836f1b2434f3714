#include "account/google/AuthorizationCodeInterceptor.h"
#include "account/google/TokenRecord.h"
#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "platform/SceneManager.h"
#include "protocol/ApiPaths.h"
#include "support/ApiClient.h"
#include "support/ApplicationTest.h"
#include "support/Browser.h"
#include "support/BrowserSteps.h"
#include "support/FaultProxy.h"
#include "support/GoogleStandIn.h"
#include "support/LogCapture.h"
#include "sync/PcbNetworkManager.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"
#include "sync/session/LoginDataHolder.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrlQuery>

#include <future>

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

    /// As `GoogleStandIn::browse`, while the window goes on, for a proxy that serves on this thread.
    static void browseMeanwhile(const QString& page) {
        auto browsed = std::async(std::launch::async, [page] { return GoogleStandIn::browse(page); });
        ASSERT_TRUE(waitUntil([&] { return browsed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        browsed.get();
    }

    static void expectToast(const char* textId) {
        EXPECT_TRUE(waitUntil([&] { return ToastManager::Instance().text() == uiText(textId); })) << textId;
        ToastManager::Instance().dismiss();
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

/// A consent that gives no token is told and asked for once more, after which the refused request goes again.
TEST_F(GoogleSignIn, AFailedConsentIsToldAndAskedForOnceMore) {
    FaultProxy proxy(server().address());
    configuration.serverUrl = proxy.url();
    start();
    const auto answerWith = [&](bool consents) {
        ASSERT_TRUE(waitUntil([&] { return !browser.opened.isEmpty(); })) << "no consent page is opened";
        google.setBehaviour({.consents = consents});
        browseMeanwhile(browser.opened.takeFirst());
        returnToTheWindow();
    };

    ui().tap("googleSignIn");
    answerWith(false);
    expectToast("google_failed_declined");
    EXPECT_TRUE(ui().isShown("dialogTitle")) << "the run goes on";
    answerWith(true);
    // The profile request that was refused for want of a token is the one that goes again.
    expectSignedIn();

    // A consent that the relay did not take is cleared by the next return to the window, and asked for again.
    TokenRecord().Save();
    openScene(PcbLevels::LOGIN_PG);
    proxy.answer(ApiPaths::OAUTH_REGISTER_STATE, 500, "", 1);
    ui().tap("googleSignIn");
    expectToast("google_failed_not_set_up");
    returnToTheWindow();
    answerWith(false);
    expectFailure("google_failed_declined");
}

TEST_F(GoogleSignIn, ARefusedProfileOrACancelEndsTheRunAndTheNextOneWorks) {
    start();
    openConsentPage();
    ui().tap("dialogDismissive");
    ui().waitUntilGone("dialogTitle");

    // Google refusing even a fresh token ends the run rather than asking round and round.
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

/// Three requests go out with an expired token: each is refused, waits, and goes again once the token is refreshed.
TEST_F(GoogleSignIn, TheInterceptorHoldsRefusedRequestsUntilTheTokenIsRefreshed) {
    start();
    answerConsentPage();
    expectSignedIn();
    google.expireAccessTokens();
    Configuration::Instance().googleClientSecret = GoogleStandIn::CLIENT_SECRET;
    const QString expired = TokenRecord::Load().AccessToken();

    auto settings = AuthorizationCodeInterceptorSettings::fromConfiguration();
    settings.LogVerbose = true;
    AuthorizationCodeInterceptor interceptor(settings);
    int consents = 0;
    QObject::connect(&interceptor, &AuthorizationCodeInterceptor::consentPending, [&] { ++consents; });
    const LogCapture log;
    returnToTheWindow();
    EXPECT_TRUE(log.contains("OAuth Interceptor is not pending a registration interception."));

    QStringList read, completed;
    for (const QString name : {"a", "b", "c"}) {
        AuthorizationCodeInterceptor::send(
            {.request =
                 RequestBuilder().setAbsolutePath(Configuration::Instance().googleProfileUrl).addUrlParam("n", name),
             .onSuccess =
                 [&, name](const QByteArray& body, const QString& token) {
                     if (body.contains("grace@example.org") && token != expired)
                         read << name;
                 },
             .onFailure = [](const QString& reason) { ADD_FAILURE() << reason.toStdString(); },
             .onComplete = [&, name] { completed << name; }});
    }
    ASSERT_TRUE(waitUntil([&] { return completed.size() == 3; }));
    read.sort();
    EXPECT_EQ(read, QStringList({"a", "b", "c"}));
    EXPECT_EQ(consents, 0);
    // The first is refused; one sent while the token is being refreshed may wait for it instead of being refused.
    const qsizetype refused = log.count("is being added to the failed queue.");
    EXPECT_GE(refused, 1);
    EXPECT_LE(refused, 3);
    EXPECT_EQ(interceptor.state(), AuthorizationCodeInterceptor::State::AssumeValidToken);
    EXPECT_NE(TokenRecord::Load().AccessToken(), expired);
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(TokenRecord::Load().AccessToken())) << "no token in the log";
}

/// Grace never typed the password that this device signs in with, so when the server refuses it she is offered the
/// Google sign-in where she is, and it takes only her own Google account.
TEST_F(GoogleSignIn, ARefusedSilentSignInIsAnsweredWithGoogleInPlaceAndTheEditsGoOut) {
    start();
    answerConsentPage();
    expectSignedIn();
    ui().waitFor("projectGrid");
    createProjectOnScreen(ui(), "Amp");
    openProjectOnScreen(ui(), "Amp");
    const QString project = SmartProjectManager::Instance().project()->uuid;
    PcbNetworkManager::Instance().Reinitialize();

    // A password reset ends her sessions and the password of every device.
    ApiClient visitor(server().address());
    ASSERT_EQ(visitor.post(ApiPaths::RESET_PASSWORD, {{"email", "grace@example.org"}}).code(), 0);
    const QString link = QRegularExpression(R"(http://\S+)").match(server().outbox().last()).captured();
    ASSERT_EQ(visitor.post(link, {{"password", "typed once"}, {"repeated", "typed once"}}).status, 200);
    // The next heartbeat finds it out; put off, the question comes back with the edit that cannot go out.
    ui().waitFor("alert > =" + uiText("signin_again_body_none", "grace@example.org"));
    ui().key(Qt::Key_Escape);
    ui().waitUntilGone("alert");
    ui().tap("bt_throughhole");
    ui().tap(QPointF(640, 400));
    const QString body = "alert > =" + uiText("signin_again_body_one", "grace@example.org");
    ui().waitFor(body);
    EXPECT_FALSE(ui().isShown("firstField"));
    ui().screenshotBothSizes("editor-sign-in-again-google");
    ASSERT_EQ(PushableContainer::Instance().size(), 1);
    const QString edit = PushableContainer::Instance().pool()[0].snippet->uuid;

    google.expireAccessTokens();
    google.setBehaviour({.email = "alan@example.org", .name = "Alan Turing"});
    const auto answerConsentInPlace = [&] {
        ui().tap("=" + uiText("google_sign_in"));
        ASSERT_TRUE(waitUntil([&] { return !browser.opened.isEmpty(); })) << "no consent page is opened";
        GoogleStandIn::browse(browser.opened.takeFirst());
        returnToTheWindow();
    };
    answerConsentInPlace();
    EXPECT_TRUE(waitUntil([] {
        return ToastManager::Instance().text() ==
               uiText("signin_again_google_other", "alan@example.org", "grace@example.org");
    }));
    ui().waitFor(body);
    EXPECT_EQ(LoginDataHolder::Instance().email(), "grace@example.org");
    EXPECT_EQ(PushableContainer::Instance().size(), 1);

    google.expireAccessTokens();
    google.setBehaviour({});
    answerConsentInPlace();
    ui().waitUntilGone("alert");
    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    EXPECT_TRUE(ui().isShown("boardView"));
    EXPECT_EQ(SmartProjectManager::Instance().project()->uuid, project);

    ApiClient otherDevice(server().address());
    otherDevice.signIn("grace@example.org", "typed once");
    QStringList edits;
    for (const SnippetRecord& record : otherDevice.history(project)) {
        if (!record.initialObject)
            edits << record.uuid;
    }
    EXPECT_EQ(edits, QStringList{edit});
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
