#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"
#include "base/PcbResourceManager.h"
#include "protocol/ApiPaths.h"
#include "support/ApplicationTest.h"
#include "support/Edits.h"
#include "support/FaultProxy.h"
#include "support/TestAccount.h"
#include "sync/PcbNetworkManager.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"

#include <QQuickWindow>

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
        SmartProjectManager::Instance().openProject(createProject("Headphone amplifier"));
        QObject::connect(&AppShell::Instance(), &AppShell::quitting, &proxy, [this] { hasQuit = true; });
    }

    void makeEditsThatCannotBeSent() {
        proxy.inject(Fault::DropRequest, ApiPaths::PUSH_ACTION);
        commitEdit({creationOf(*newPad({1, 1}))});
        commitEdit({creationOf(*newPad({2, 2}))});
    }

    FaultProxy proxy{startServer().address()};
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

TEST_F(SyncFeedbackTest, QuittingWithUnsentEditsAsksFirst) {
    makeEditsThatCannotBeSent();
    ui().window().close();
    ui().waitFor("=" + uiText("sync_unsent_body", 2));
    ui().screenshotBothSizes("sync-unsent");
    ui().tap("=Stay");
    ui().waitUntilGone("alert");
    EXPECT_FALSE(hasQuit);
    EXPECT_EQ(PushableContainer::Instance().size(), 2);

    AppShell::Instance().requestQuit();
    ui().tap("=Discard and leave");
    EXPECT_TRUE(waitUntil([&] { return hasQuit; }));
}

TEST_F(SyncFeedbackTest, TheQuestionSettlesItselfWhenTheServerIsBack) {
    PcbNetworkManager::Instance().Reinitialize();
    makeEditsThatCannotBeSent();
    AppShell::Instance().requestQuit();
    ui().waitFor("=Discard and leave");

    proxy.heal();
    ASSERT_TRUE(waitUntil([&] { return hasQuit; }));
    EXPECT_EQ(SmartProjectManager::Instance().syncInfo().value().commitCount, 3);
}

} // namespace
} // namespace lumetra::test
