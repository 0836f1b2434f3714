#pragma once

#include "base/PcbResourceManager.h"
#include "protocol/ApiPaths.h"
#include "support/ClientProcess.h"
#include "support/Edits.h"
#include "support/FaultProxy.h"
#include "support/HeadlessClient.h"
#include "support/Outcome.h"
#include "support/Printers.h"
#include "support/TestAccount.h"
#include "support/TestPostgres.h"
#include "support/TestServer.h"
#include "sync/net/endpoints/SnippetEndpoints.h"

namespace lumetra::test {

using Fault = FaultProxy::Fault;

/// The uuids of the edits that the server has, in its order.
inline QStringList storedEditsOf(const QString& projectUuid) {
    QStringList uuids;
    for (const SnippetRecord& record : resultOf(SnippetGetNetworkDataSource::get, projectUuid, 0, QString())) {
        if (!record.initialObject)
            uuids << record.uuid;
    }
    return uuids;
}

/// Ada has an empty project open in this process, and reaches the real server through a fault proxy.
class OpenProjectTest : public testing::Test {
public:
    enum class Database { SQLite, PostgreSQL };

protected:
    explicit OpenProjectTest(Database database = Database::SQLite)
        : postgres(database == Database::PostgreSQL ? std::make_unique<TestPostgres>() : nullptr) {}

    void SetUp() override {
        signUp("Ada");
        project = createProject();
        ASSERT_TRUE(client.open(project.uuid));
        client.messages.clear();
    }

    /// The board that a new client gets from the server.
    QString freshLoad() const { return ClientProcess(server.address(), "Ada", project.uuid).board(); }

    QStringList storedEdits() const { return storedEditsOf(project.uuid); }

    /// Stores a snippet behind the back of this process's history.
    void store(const SnippetPtr& snippet) const {
        Outcome<SyncInfoV2> pushed;
        SnippetPushNetworkDataSource::push(project.uuid, snippet, pushed);
        pushed.value();
    }

    static SnippetPtr placePad(MetricCoord position = {10, 10}) { return commitEdit({creationOf(*newPad(position))}); }
    size_t elementCount() const { return client.model.store.elementList().size() - 1; }

    std::unique_ptr<TestPostgres> postgres;
    TestServer server{postgres ? TestServer::Settings{{"server.database", postgres->url()}} : TestServer::Settings()};
    FaultProxy proxy{server.address()};
    HeadlessClient client{proxy.url()};
    SmartProjectManager& projects = client.sync.projects;
    PushableContainer& queue = client.sync.pushQueue;
    ProjectMeta project;
};

} // namespace lumetra::test
