#pragma once

#include "app/AppServices.h"
#include "app/SyncFeedback.h"
#include "app/dialogs/DialogAlert.h"
#include "base/PcbResourceManager.h"
#include "model/ModelServices.h"
#include "support/FaultProxy.h"
#include "support/TestAccount.h"
#include "support/TestPlatform.h"
#include "support/TestServer.h"
#include "support/Wait.h"
#include "sync/SyncServices.h"

#include <gmock/gmock.h>

namespace lumetra::test {

/// An application without a window in which Ada is signed in. Its requests reach the real server through `proxy`.
struct BrowserFixture : testing::Test {
    using Fault = FaultProxy::Fault;

    BrowserFixture() {
        platform.services.configuration.serverUrl = proxy.url();
        signUp("Ada");
    }

    /// Has the server seem to refuse the next request to `path`.
    void refuseNext(const QByteArray& path) {
        proxy.answer(path, 200, R"({"error":{"status":3103,"message":"No"}})", 1);
    }

    /// Waits for a toast that begins with `text`.
    [[nodiscard]] static bool toasts(const QString& text) {
        return waitUntil([&] { return ToastManager::Instance().lastText().startsWith(text); });
    }

    /// Presses the affirmative button of the dialog that is open.
    static void confirm() {
        PcbDialog* dialog = DialogManager::Instance().topDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->OnAffirmativeButtonClicked();
    }

    TestServer server;
    FaultProxy proxy{server.address()};
    TestPlatform platform;
    ModelServices model;
    SyncServices sync;
    AppServices app;
    SyncFeedback syncFeedback;
};

} // namespace lumetra::test
