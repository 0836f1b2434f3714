#include "app/SyncFeedback.h"

#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"
#include "base/PcbResourceManager.h"
#include "protocol/ApiPaths.h"
#include "support/ApiClient.h"
#include "support/ApplicationTest.h"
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

    /// The uuids of the edits on the server, in its order, as another device of Ada's reads them.
    QStringList editsOnTheServer(const QString& password) {
        ApiClient otherDevice(server().address());
        otherDevice.signIn(accountOf("Ada").email, password);
        QStringList uuids;
        for (const SnippetRecord& record : otherDevice.history(project.uuid)) {
            if (!record.initialObject)
                uuids << record.uuid;
        }
        return uuids;
    }

    /// As the link of the reset mail does it in a browser.
    void resetPasswordElsewhere(const QString& password) {
        ApiClient browser(server().address());
        ASSERT_EQ(browser.post(ApiPaths::RESET_PASSWORD, {{"email", accountOf("Ada").email}}).code(), 0);
        const QString link = QRegularExpression(R"(http://\S+)").match(server().outbox().last()).captured();
        ASSERT_EQ(browser.post(link, {{"password", password}, {"repeated", password}}).status, 200);
    }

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

TEST_F(SyncFeedbackTest, EditsThatWaitForTheNetworkAreToldOfAfterAFewSeconds) {
    PcbNetworkManager::Instance().Reinitialize();
    proxy.inject(Fault::DropRequest);
    commitEdit({creationOf(*newPad({1, 1}))});
    commitEdit({creationOf(*newPad({2, 2}))});
    ASSERT_TRUE(waitUntil([&] { return PushableContainer::Instance().isHeld(); }));
    EXPECT_NE(ToastManager::Instance().lastText(), uiText("sync_waiting", 2));
    EXPECT_TRUE(waitUntil([&] { return ToastManager::Instance().lastText() == uiText("sync_waiting", 2); },
                          SyncFeedback::HELD_BEFORE_NOTICE * 3));
    ui().screenshotBothSizes("sync-waiting");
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

} // namespace
} // namespace lumetra::test
