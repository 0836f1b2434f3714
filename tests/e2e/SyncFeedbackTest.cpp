#include "app/SyncFeedback.h"

#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"
#include "base/PcbResourceManager.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/CredentialStore.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "protocol/ApiPaths.h"
#include "server/storage/Connection.h"
#include "support/ApiClient.h"
#include "support/ApplicationTest.h"
#include "support/BrowserSteps.h"
#include "support/ClientProcess.h"
#include "support/Edits.h"
#include "support/FaultProxy.h"
#include "support/TestAccount.h"
#include "sync/PcbNetworkManager.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"
#include "sync/session/LoginDataHolder.h"

#include <QQuickWindow>
#include <QRegularExpression>

namespace lumetra::test {
namespace {

using Fault = FaultProxy::Fault;

/// The uuids of the edits on the server, in its order, as another device of Ada's reads them.
QStringList editsOnTheServer(const TestServer& server, const QString& password, const QString& project) {
    ApiClient otherDevice(server.address());
    otherDevice.signIn(accountOf("Ada").email, password);
    QStringList uuids;
    for (const SnippetRecord& record : otherDevice.history(project)) {
        if (!record.initialObject)
            uuids << record.uuid;
    }
    return uuids;
}

/// Ada's password changed as the link of the reset mail does it in a browser.
void resetPasswordElsewhere(const TestServer& server, const QString& password) {
    ApiClient browser(server.address());
    ASSERT_EQ(browser.post(ApiPaths::RESET_PASSWORD, {{"email", accountOf("Ada").email}}).code(), 0);
    const QString link = QRegularExpression(R"(http://\S+)").match(server.outbox().last()).captured();
    ASSERT_EQ(browser.post(link, {{"password", password}, {"repeated", password}}).status, 200);
}

QStringList unsentEdits() {
    QStringList uuids;
    for (const auto& entry : PushableContainer::Instance().pool())
        uuids << entry.snippet->uuid;
    return uuids;
}

class SyncFeedbackTest : public ApplicationTest {
protected:
    void SetUp() override {
        configuration.serverUrl = proxy.url();
        start();
        showQml("Item {}");
        signUp();
        project = createProject("Headphone amplifier");
        SmartProjectManager::Instance().openProject(project);
        QObject::connect(&AppShell::Instance(), &AppShell::quitting, &proxy, [this] { hasQuit = true; });
    }

    void makeEditsThatCannotBeSent() {
        proxy.inject(Fault::DropRequest, ApiPaths::PUSH_ACTION);
        commitEdit({creationOf(*newPad({1, 1}))});
        commitEdit({creationOf(*newPad({2, 2}))});
    }

    QStringList editsOnTheServer(const QString& password) const {
        return test::editsOnTheServer(server(), password, project.uuid);
    }
    void resetPasswordElsewhere(const QString& password) const { test::resetPasswordElsewhere(server(), password); }

    FaultProxy proxy{startServer().address()};
    ProjectMeta project;
    bool hasQuit = false;
};

TEST_F(SyncFeedbackTest, ALoadShowsProgressAndThenItsResult) {
    proxy.inject(Fault::HoldReply, ApiPaths::GET_ACTIONS_PAGE);
    SmartProjectManager::Instance().loadDataFromNetwork(false, &proxy, {});
    ui().waitFor("progress > =Headphone amplifier");
    ui().screenshotBothSizes("sync-loading");

    proxy.heal();
    ui().waitUntilGone("progress");
    EXPECT_EQ(ToastManager::Instance().lastText(), uiText("project_loading_success"));
}

TEST_F(SyncFeedbackTest, QuittingWithUnsentEditsAsksFirstAndKeepsThemForTheNextStart) {
    makeEditsThatCannotBeSent();
    const QStringList edits = {PushableContainer::Instance().pool()[0].snippet->uuid,
                               PushableContainer::Instance().pool()[1].snippet->uuid};
    ui().window().close();
    ui().waitFor("=" + uiText("sync_unsent_body", 2));
    ui().screenshotBothSizes("sync-unsent");
    ui().tap("=Stay");
    ui().waitUntilGone("alert");
    EXPECT_FALSE(hasQuit);
    EXPECT_EQ(PushableContainer::Instance().size(), 2);

    AppShell::Instance().requestQuit();
    ui().tap("=Leave");
    ASSERT_TRUE(waitUntil([&] { return hasQuit; }));

    proxy.heal();
    restart();
    ASSERT_TRUE(waitUntil([&] { return PushableContainer::Instance().isEmpty(); }));
    EXPECT_EQ(editsOnTheServer(accountOf("Ada").password), edits);
}

TEST_F(SyncFeedbackTest, EditsThatWaitForTheNetworkAreToldOfAfterAFewSecondsAndArriveWhenItIsBack) {
    PcbNetworkManager::Instance().Reinitialize();
    proxy.inject(Fault::DropRequest);
    const QStringList edits = {commitEdit({creationOf(*newPad({1, 1}))})->uuid,
                               commitEdit({creationOf(*newPad({2, 2}))})->uuid};
    ASSERT_TRUE(waitUntil([&] { return PushableContainer::Instance().isHeld(); }));
    const QString told = "toast > =" + uiText("sync_waiting", 2);
    // A hold that may resolve itself is not told of at once.
    runEventsFor(SyncFeedback::HELD_BEFORE_NOTICE - std::chrono::seconds(1));
    EXPECT_FALSE(ui().isShown(told));
    EXPECT_EQ(PushableContainer::Instance().size(), 2);
    ui().waitFor(told);
    ui().screenshotBothSizes("sync-waiting");

    // The word goes with the reason for it, long before the toast's own time is up.
    proxy.heal();
    ASSERT_TRUE(waitUntil([&] { return PushableContainer::Instance().isEmpty(); }));
    EXPECT_FALSE(ui().isShown(told));
    EXPECT_EQ(editsOnTheServer(accountOf("Ada").password), edits);
}

TEST_F(SyncFeedbackTest, AfterAPasswordResetElsewhereTheUserSignsInAgainInPlaceAndEveryEditArrivesOnce) {
    PcbNetworkManager::Instance().Reinitialize();
    QStringList edits{commitEdit({creationOf(*newPad({1, 1}))})->uuid};
    ASSERT_TRUE(waitUntil([&] { return PushableContainer::Instance().isEmpty(); }));

    resetPasswordElsewhere("fresh one");
    edits << commitEdit({creationOf(*newPad({2, 2}))})->uuid << commitEdit({creationOf(*newPad({3, 3}))})->uuid;
    ui().waitFor("prompt > =" + uiText("signin_again_body", accountOf("Ada").email, 2));
    ui().screenshotBothSizes("sync-sign-in-again");
    // No more sign-ins with the refused password, however many heartbeats go by.
    const int signIns = proxy.count(ApiPaths::LOGIN);
    const int beats = proxy.count(ApiPaths::HEARTBEAT);
    ASSERT_TRUE(waitUntil([&] { return proxy.count(ApiPaths::HEARTBEAT) >= beats + 2; }));
    EXPECT_EQ(proxy.count(ApiPaths::LOGIN), signIns);
    EXPECT_EQ(SmartProjectManager::Instance().project()->uuid, project.uuid);

    // Put off, it comes back with the next edit; a wrong password is told and asked for again.
    ui().tap("=" + uiText("signin_again_later"));
    ui().waitUntilGone("prompt");
    edits << commitEdit({creationOf(*newPad({4, 4}))})->uuid;
    ui().waitFor("prompt > =" + uiText("signin_again_body", accountOf("Ada").email, 3));
    ui().fill("firstField", "stale one");
    ui().tap("=" + uiText("signin_again_confirm"));
    EXPECT_TRUE(waitUntil(
        [] { return ToastManager::Instance().lastText() == uiText("login_failed_incorrect_email_or_password"); }));
    ui().waitFor("prompt > =" + uiText("signin_again_body", accountOf("Ada").email, 3));

    ui().fill("firstField", "fresh one");
    ui().tap("=" + uiText("signin_again_confirm"));
    ui().waitUntilGone("prompt");
    ASSERT_TRUE(waitUntil([&] { return PushableContainer::Instance().isEmpty(); }));
    EXPECT_EQ(editsOnTheServer("fresh one"), edits);
    EXPECT_EQ(LoginDataHolder::Instance().pass(), "fresh one");
}

TEST_F(SyncFeedbackTest, TheQuestionSettlesItselfWhenTheServerIsBack) {
    PcbNetworkManager::Instance().Reinitialize();
    makeEditsThatCannotBeSent();
    AppShell::Instance().requestQuit();
    ui().waitFor("=Leave");

    proxy.heal();
    ASSERT_TRUE(waitUntil([&] { return hasQuit; }));
    EXPECT_EQ(SmartProjectManager::Instance().syncInfo().value().commitCount, 3);
}

TEST_F(SyncFeedbackTest, AfterARestartTheSignInScreenSaysHowManyChangesOfTheAccountInItsFieldWait) {
    makeEditsThatCannotBeSent();
    const QStringList edits = unsentEdits();
    AppShell::Instance().requestQuit();
    ui().tap("=Leave");
    ASSERT_TRUE(waitUntil([&] { return hasQuit; }));
    // As on a device without a key service, which keeps no password over a restart.
    CredentialStore::Instance().remove(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_PASS);
    proxy.heal();
    restart();

    const QString sentence = "keptEdits > =" + uiText("login_kept_edits", 2);
    ui().waitFor(sentence);
    ui().screenshotBothSizes("login-kept-edits");
    // Another account has nothing waiting here; the one whose edits they are, however typed, has.
    ui().fill("loginEmail", accountOf("Bob").email);
    EXPECT_FALSE(ui().isShown("keptEdits"));
    ui().fill("loginEmail", accountOf("Ada").email.toUpper());
    ui().waitFor(sentence);

    // The older designs' screen says the same, and signing in there sends them.
    configuration.design = Design::Classic;
    restart();
    ui().waitFor(sentence);
    ui().screenshotBothSizes("classiclogin-kept-edits");
    ui().fill("if_password", accountOf("Ada").password);
    ui().tap("signIn");
    waitForScene(PcbLevels::MAIN_MENU_PG);
    ASSERT_TRUE(waitUntil([&] { return PushableContainer::Instance().isEmpty(); }));
    EXPECT_EQ(editsOnTheServer(accountOf("Ada").password), edits);
}

/// The same in the layout editor, reached through the screens and drawn on by taps.
class SignInAgainInTheEditor : public ApplicationTest {
protected:
    SignInAgainInTheEditor() {
        startServer();
        start();
        signInOnScreen(ui(), registerAccount("Ada"));
        createProjectOnScreen(ui(), "Amp");
        openProjectOnScreen(ui(), "Amp");
        project = SmartProjectManager::Instance().project()->uuid;
    }

    void placePad(QPointF point) {
        ui().tap("bt_throughhole");
        ui().tap(point);
    }

    static QString promptFor(int waiting) {
        return "prompt > =" + uiText("signin_again_body", accountOf("Ada").email, waiting);
    }

    QString project;
};

TEST_F(SignInAgainInTheEditor, ThePromptComesOverTheBoardAndSigningInSendsEveryEditOnce) {
    PcbNetworkManager::Instance().Reinitialize();
    placePad({560, 400});
    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    const QStringList sent = editsOnTheServer(server(), accountOf("Ada").password, project);

    const size_t elements = PCBElementsHolder::Instance().elementList().size();
    // The next heartbeat tells at once; Escape puts it off until an edit cannot be sent.
    resetPasswordElsewhere(server(), "fresh one");
    ui().waitFor("prompt > =" + uiText("signin_again_body_none", accountOf("Ada").email));
    ui().key(Qt::Key_Escape);
    ui().waitUntilGone("prompt");
    placePad({640, 400});
    ui().waitFor("prompt > =" + uiText("signin_again_body_one", accountOf("Ada").email));
    EXPECT_TRUE(ui().isShown("boardView"));
    ui().screenshotBothSizes("editor-sign-in-again");

    ui().key(Qt::Key_Escape);
    ui().waitUntilGone("prompt");
    placePad({720, 400});
    ui().waitFor(promptFor(2));
    const QStringList waiting = unsentEdits();
    ASSERT_EQ(waiting.size(), 2);

    ui().type("fresh one");
    ui().key(Qt::Key_Return);
    ui().waitUntilGone("prompt");
    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    EXPECT_EQ(editsOnTheServer(server(), "fresh one", project), sent + waiting);
    EXPECT_TRUE(ui().isShown("boardView"));
    EXPECT_EQ(SmartProjectManager::Instance().project()->uuid, project);
    EXPECT_EQ(PCBElementsHolder::Instance().elementList().size(), elements + 2);
}

TEST_F(SignInAgainInTheEditor, ThePromptComesOverTheSheetEditorToo) {
    PcbNetworkManager::Instance().Reinitialize();
    ui().tap("editorSwitch > =Schematic");
    waitForScene(PcbLevels::SCHEMATIC_EDITOR);
    resetPasswordElsewhere(server(), "fresh one");
    ui().waitFor("prompt > =" + uiText("signin_again_body_none", accountOf("Ada").email));
    ui().screenshotBothSizes("schematic-sign-in-again");

    ui().type("fresh one");
    ui().key(Qt::Key_Return);
    ui().waitUntilGone("prompt");
    EXPECT_TRUE(waitUntil([] { return LoginDataHolder::Instance().pass() == "fresh one"; }));
    EXPECT_EQ(SceneManager::Instance().activeScene(), PcbLevels::SCHEMATIC_EDITOR);
}

/// What the editors show while edits wait for a server that the proxy holds away.
class WaitingEditsInTheEditor : public ApplicationTest {
protected:
    WaitingEditsInTheEditor() {
        configuration.serverUrl = proxy.url();
        start();
        signInOnScreen(ui(), registerAccount("Ada"));
        createProjectOnScreen(ui(), "Amp");
        openProjectOnScreen(ui(), "Amp");
        project = *SmartProjectManager::Instance().project();
    }

    void placePad(QPointF point) {
        ui().tap("bt_throughhole");
        ui().tap(point);
    }

    /// Whether the presence of each shown entry but this device's is known.
    QList<bool> othersKnown() const {
        QList<bool> known;
        for (const QQuickItem* entry : ui().findAll("onlineUser").mid(1))
            known << entry->property("known").toBool();
        return known;
    }

    /// At both sizes: the mark with its count, whole within the window, and the others' presence not known.
    void expectMarked(int waiting, const QString& screenshot) {
        for (const QSize size : {WindowDriver::TABLET, WindowDriver::PHONE}) {
            ui().resize(size);
            ui().settle();
            EXPECT_EQ(ui().text("unsentEditsCount"), QString::number(waiting)) << size.width();
            EXPECT_TRUE(QRectF(QPointF(), size).contains(ui().rectOf("unsentEdits"))) << size.width();
            EXPECT_EQ(othersKnown(), QList<bool>{false}) << size.width();
        }
        ui().resize(WindowDriver::TABLET);
        ui().screenshotBothSizes(screenshot);
    }

    /// A change to the server's database, as the server itself would not make it so soon.
    void changeOnTheServer(const std::string& sql) const {
        server::Database database({}, server().dataDir());
        server::Connection(database).change(sql);
    }

    /// The longest pause of an account's sign-ins, which is reached sooner below.
    static constexpr int LONGEST_PAUSE_SECONDS = 55;
    FaultProxy proxy{startServer({{"accounts.max_pause_seconds", QString::number(LONGEST_PAUSE_SECONDS)}}).address()};
    ProjectMeta project;
};

TEST_F(WaitingEditsInTheEditor, AMarkCountsTheEditsThatWaitOnBothEditorsAndGoesWhenTheLastArrives) {
    shareProject(project, registerAccount("Bob"), AccessControll::EDITOR);
    ClientProcess bob(server().address(), "Bob", project.uuid);
    bob.startHeartbeat();
    PcbNetworkManager::Instance().Reinitialize();
    ui().waitFor("onlineUsers > =B");
    EXPECT_EQ(othersKnown(), QList<bool>{true});
    placePad({560, 400});
    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    EXPECT_FALSE(ui().isShown("unsentEdits")) << "an edit that went out at once is no news";

    proxy.inject(Fault::DropRequest);
    placePad({640, 400});
    placePad({720, 400});
    ui().waitFor("unsentEdits");
    ASSERT_TRUE(waitUntil([&] { return othersKnown() == QList<bool>{false}; }));
    expectMarked(2, "editor-unsent-edits");
    // A press on the mark says what it means.
    ui().resize(WindowDriver::PHONE);
    ui().press(ui().reach("unsentEdits"));
    ui().screenshot("editor-unsent-edits-said-phone");
    ui().release();
    ui().resize(WindowDriver::TABLET);

    ui().tap("editorSwitch > =Schematic");
    waitForScene(PcbLevels::SCHEMATIC_EDITOR);
    ui().waitFor("unsentEdits");
    expectMarked(2, "schematic-unsent-edits");

    // It goes with the last edit's arrival, and the others are known to be there again with the next heartbeat.
    const QStringList waiting = unsentEdits();
    proxy.heal();
    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    EXPECT_FALSE(ui().isShown("unsentEdits"));
    EXPECT_TRUE(waitUntil([&] { return othersKnown() == QList<bool>{true}; }));
    const QStringList arrived = editsOnTheServer(server(), accountOf("Ada").password, project.uuid);
    EXPECT_EQ(arrived.mid(arrived.size() - 2), waiting);
}

} // namespace
} // namespace lumetra::test

namespace lumetra::test {
namespace {

/// The seconds that a text names, as in "paused for 31 seconds"; none without.
std::optional<int> secondsIn(const QString& text) {
    const QRegularExpression seconds(R"(paused for (\d+) seconds?)");
    const QRegularExpressionMatch match = seconds.match(text);
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

/// The text of an item's tooltip that shows, which the window driver leaves out, and where it lies in the window.
std::pair<QString, QRectF> shownToolTipOf(const QQuickItem* item) {
    for (const QObject* tip : item->findChildren<QObject*>()) {
        if (!tip->inherits("QQuickToolTip") || !tip->property("visible").toBool())
            continue;
        const QQuickItem* shown = qvariant_cast<QQuickItem*>(tip->property("contentItem"))->parentItem();
        return {tip->property("text").toString(), shown->mapRectToScene(QRectF({}, shown->size()))};
    }
    return {};
}

TEST_F(WaitingEditsInTheEditor, WhileGuessesElsewhereHaveThePauseOfTheSignInsTheToastAndTheMarkSaySoAndForHowLong) {
    for (int host = 10; host < 20; ++host) {
        ApiClient guesser(server().address());
        guesser.transfer().set(CURLOPT_INTERFACE, "host!127.0.0." + QString::number(host));
        EXPECT_NE(guesser.signIn(accountOf("Ada").email, "guess").code(), 0);
    }
    // As after guesses for hours: the pause after the last guess is the longest. The device's session has ended.
    changeOnTheServer("UPDATE failed_sign_ins SET failures = 40 WHERE peer = '*'");
    changeOnTheServer("DELETE FROM sessions");
    placePad({640, 400});
    placePad({720, 400});
    ui().waitFor("unsentEdits");

    // The toast tells why the edits wait, for how long, and what can be done.
    ASSERT_TRUE(waitUntil([] { return secondsIn(ToastManager::Instance().text()).has_value(); }))
        << ToastManager::Instance().lastText().toStdString();
    const QString toast = ToastManager::Instance().text();
    const std::optional<int> told = secondsIn(toast);
    ASSERT_TRUE(told) << toast.toStdString();
    EXPECT_LE(*told, LONGEST_PAUSE_SECONDS - 4) << "the toast comes after a few seconds";
    EXPECT_EQ(toast, uiText("signin_paused_for", uiText("wait_seconds", *told)) + ' ' +
                         uiText("sync_paused_waiting", 2) + ' ' + uiText("signin_paused_advice"));
    ui().screenshotBothSizes("editor-sign-ins-paused");

    // So does the mark's tooltip, at both sizes whole within the window, and it counts down.
    ToastManager::Instance().dismiss();
    for (const QSize size : {WindowDriver::TABLET, WindowDriver::PHONE}) {
        ui().resize(size);
        ui().settle();
        ui().press(ui().reach("unsentEdits"));
        ASSERT_TRUE(waitUntil([&] { return !shownToolTipOf(ui().item("unsentEdits")).first.isEmpty(); }));
        ui().settle();
        const auto [tip, rect] = shownToolTipOf(ui().item("unsentEdits"));
        ASSERT_TRUE(secondsIn(tip)) << tip.toStdString();
        EXPECT_EQ(tip, uiText("sync_kept", 2) + ' ' +
                           uiText("signin_paused_for", uiText("wait_seconds", *secondsIn(tip))) + ' ' +
                           uiText("signin_paused_advice"));
        EXPECT_TRUE(QRectF(QPointF(), size).contains(rect)) << size.width();
        ui().screenshot(size == WindowDriver::PHONE ? "editor-sign-ins-paused-said-phone"
                                                    : "editor-sign-ins-paused-said-tablet");
        EXPECT_LE(*secondsIn(tip), *told);
        if (size == WindowDriver::PHONE) {
            runEventsFor(std::chrono::milliseconds(2500));
            EXPECT_LT(secondsIn(shownToolTipOf(ui().item("unsentEdits")).first), secondsIn(tip));
        }
        ui().release();
    }
    ui().resize(WindowDriver::TABLET);
}

} // namespace
} // namespace lumetra::test
