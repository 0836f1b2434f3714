#pragma once

#include "protocol/ApiPaths.h"
#include "protocol/ProjectMeta.h"
#include "server/storage/Connection.h"
#include "support/ApiClient.h"
#include "support/Printers.h"
#include "support/TestPostgres.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <QImage>

#include <future>

namespace lumetra::test {

/// A server on the database that the parameter names.
class ServerTest : public testing::TestWithParam<const char*> {
protected:
    static constexpr auto ADA = "ada@example.org";
    static constexpr auto BOB = "bob@example.org";

    ServerTest();

    ApiClient visitor() const { return ApiClient(server.address()); }
    /// A visitor whose requests come from another loopback address, such as "127.0.0.7".
    ApiClient visitorFrom(const QString& address) const;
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

/// How long `work` takes.
std::chrono::milliseconds timeOf(const std::function<void()>& work);

/// A time that the server keeps in a release build. Under the sanitizers every process runs a few times slower, the
/// children that read pictures among them, and their start takes longer still.
constexpr std::chrono::milliseconds releaseTime(std::chrono::milliseconds limit) {
#ifdef __SANITIZE_ADDRESS__
    return limit * 3;
#else
    return limit;
#endif
}

/// Runs `work` on `count` threads at once, each with its index, and gives what each returned.
template <typename Work>
auto inParallel(int count, const Work& work) {
    std::vector<std::future<decltype(work(0))>> running;
    for (int index = 0; index < count; ++index)
        running.push_back(std::async(std::launch::async, work, index));
    std::vector<decltype(work(0))> results;
    for (auto& each : running)
        results.push_back(each.get());
    return results;
}

/// A PNG of that size as Base64.
QString pictureText(QSize size = {4, 4});
/// The pixels of a PNG or JPEG, however it is written.
QImage pixelsOf(const QByteArray& picture);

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
