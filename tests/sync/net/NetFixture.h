#pragma once

#include "support/Outcome.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"
#include "support/TestPlatform.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/NetServices.h"

namespace lumetra::test {

struct NetFixture : testing::Test {
    TestPlatform platform;
    Configuration& configuration = platform.services.configuration;
    NetServices net;
};

/// A client with credentials, whose server says what the test tells it to.
struct ScriptedFixture : NetFixture {
    ScriptedFixture() {
        configuration.serverUrl = server.address();
        net.loginData.setCredentials("ada@example.org", "abc");
    }

    void answerAll(int status, const QByteArray& body) {
        server.answer = [=](const auto&) { return ScriptedServer::Reply{status, body}; };
    }

    /// One status for each request to come, all with an empty record as their data.
    void answerInTurn(QList<int> statuses) {
        server.requests.clear();
        server.answer = [statuses](const auto&) mutable {
            return ScriptedServer::Reply{statuses.isEmpty() ? 418 : statuses.takeFirst(), R"({"data": {}})"};
        };
    }

    ScriptedServer server;
};

} // namespace lumetra::test
