#pragma once

#include "protocol/ApiPaths.h"
#include "protocol/ProjectMeta.h"
#include "server/storage/Connection.h"
#include "support/ApiClient.h"
#include "support/Printers.h"
#include "support/TestPostgres.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <QSize>

namespace lumetra::test {

/// A server on the database that the parameter names.
class ServerTest : public testing::TestWithParam<const char*> {
protected:
    static constexpr auto ADA = "ada@example.org";
    static constexpr auto BOB = "bob@example.org";

    ServerTest();

    ApiClient visitor() const { return ApiClient(server.address()); }
    /// Registers the address if it is new.
    ApiClient signedIn(const QString& email) const;

    /// Straight into the server's database.
    std::vector<server::Row> sql(std::string_view statement, const QVariantList& values = {}) const;
    /// Whether the text is anywhere in the database or in a file of the data folder other than a mail.
    bool isStored(const QByteArray& text) const;

    std::unique_ptr<TestPostgres> postgres;
    QString databaseUrl;
    TestServer server;
};

#define LUMETRA_ON_BOTH_DATABASES(Suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P(Server, Suite, testing::Values("SQLite", "PostgreSQL"),                                   \
                             [](const auto& test) { return test.param; })

/// A PNG of that size as Base64.
QString pictureText(QSize size = {4, 4});

/// One field of each record.
template <typename Record, typename Field>
std::vector<Field> each(const std::vector<Record>& records, Field Record::*field) {
    std::vector<Field> values;
    for (const Record& record : records)
        values.push_back(record.*field);
    return values;
}

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

} // namespace lumetra::test
