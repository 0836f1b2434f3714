/*
 * Sets up platform, model, sync and application services around a test server, so that account
 * tests can act on them and observe scene changes and the number of requests.
 */
#pragma once

#include "app/AppServices.h"
#include "model/ModelServices.h"
#include "support/Outcome.h"
#include "support/Printers.h"
#include "support/TestAccount.h"
#include "support/TestPlatform.h"
#include "support/TestServer.h"
#include "sync/SyncServices.h"

namespace lumetra::test {

/// The services of a signed-out application without a window, and its server.
struct AccountFixture : testing::Test {
    AccountFixture() { configuration.serverUrl = server.address(); }

    [[nodiscard]] static bool reaches(const QString& scene) {
        return waitUntil([&] { return SceneManager::Instance().activeScene() == scene; });
    }

    qint64 requestCount() const { return sync.net.interceptor.requestCounter; }

    TestServer server;
    TestPlatform platform;
    // A reference into `platform`, which must therefore be declared first; `holder` depends on
    // `sync` in the same way.
    Configuration& configuration = platform.services.configuration;
    ModelServices model;
    SyncServices sync;
    AppServices app;
    LoginDataHolder& holder = sync.net.loginData;
};

} // namespace lumetra::test
