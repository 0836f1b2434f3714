#include "app/SyncFeedback.h"

#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"
#include "base/PcbResourceManager.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/SceneManager.h"
#include "protocol/ApiPaths.h"
#include "support/ApiClient.h"
#include "support/ApplicationTest.h"
#include "support/BrowserSteps.h"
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

} // namespace
} // namespace lumetra::test
