/*
 * Runs the parts search and download against a scripted local server and checks the result codes,
 * the requests made and what is logged. The fixture points the configuration at the server, and
 * its two helpers turn the callbacks into plain return values by waiting for them. Tests then swap
 * single replies to make one step fail at a time.
 */
#include "PartsService.h"
#include "schematic/macros/SnapedaTester.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/Wait.h"

namespace lumetra::test {
namespace {

using SnapedaRepository::FAILED;

class PartsSearch : public testing::Test {
protected:
    PartsSearch() { configuration.partsServiceUrl = service.address(); }

    // Returns the code given to the callback, where 0 is success. If no answer arrives in time,
    // value() throws, so a lost callback cannot pass for a result.
    int searchCode() {
        std::optional<int> code;
        SnapedaRepository::search(&context, "555", [&](const auto&, int result) { code = result; });
        EXPECT_TRUE(waitUntil([&] { return code.has_value(); }));
        return code.value();
    }

    std::pair<QString, int> download() {
        std::optional<std::pair<QString, int>> outcome;
        SnapedaRepository::downloadOne(&context, "TM555", "Acme",
                                       [&](const QString& library, int code) { outcome.emplace(library, code); });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value();
    }

    HeadlessClient client;
    ConfigurationValues& configuration = client.platform.services.configuration;
    PartsService service;
    LogCapture log;
    QObject context;
};

TEST_F(PartsSearch, DownloadsWhatItFindsAndLogsNoSecret) {
    configuration.partsServiceToken = "t0ken";
    SnapedaTester tester;
    tester.testDownloadWholePage();
    ASSERT_TRUE(waitUntil([&] { return log.contains("data: " + service.library); }));
    // The order matters: search, then description, then archive. This is an assertion because the
    // next line indexes the second request.
    ASSERT_THAT(service.paths(), testing::ElementsAre(service.SEARCH, service.DESCRIPTION, service.ARCHIVE));
    EXPECT_TRUE(service.requests[1].query.endsWith("part_number=TM555&manufacturer=Acme"));
    EXPECT_FALSE(log.contains(service.SIGNATURE) || log.contains("t0ken"));
}

TEST_F(PartsSearch, NeverReportsAFailedDownloadAsSuccess) {
    // A ZIP file without entries is just its end record of 22 bytes, 4 for the mark and 18 zeros.
    // It is a valid archive that holds no library.
    const QByteArray emptyArchive = QByteArray("PK\5\6") + QByteArray(18, 0);
    const QByteArray localFile = sourcePath("README.md").toUtf8();
    const std::tuple<const char*, ScriptedServer::Reply, int> cases[]{
        {service.DESCRIPTION, {200, R"({"error": "quota", "url": "http://127.0.0.1:1/x"})"}, FAILED},
        {service.DESCRIPTION, {200, R"({"url": ""})"}, FAILED},
        {service.DESCRIPTION, {200, R"({"url": "file://)" + localFile + "\"}"}, FAILED},
        {service.DESCRIPTION, {200, R"({"url": "http://127.0.0.1:1/nobody"})"}, FAILED},
        {service.DESCRIPTION, {200, "<html>"}, FAILED},
        {service.ARCHIVE, {200, "no archive"}, FAILED},
        {service.ARCHIVE, {200, emptyArchive}, FAILED},
        {service.ARCHIVE, {403}, 403}};
    const auto sound = service.replies;
    for (const auto& [path, reply, code] : cases) {
        // Starts from the sound replies again, so that only the step named by this case fails.
        service.replies = sound;
        service.replies[path] = reply;
        EXPECT_EQ(download(), std::pair(QString(), code)) << reply.body.toStdString();
    }
    // Only the three archive cases get as far as asking for the archive; a bad description must
    // stop the download before that.
    EXPECT_EQ(service.paths().count(service.ARCHIVE), 3);
    EXPECT_FALSE(log.contains("request: file:")) << "no local file is opened";
}

TEST_F(PartsSearch, NeverReportsAFailedSearchAsSuccess) {
    EXPECT_EQ(searchCode(), 0);
    for (const char* body : {"<html>", R"({"error": "bad token"})"}) {
        // Only the body changes and the status stays 200, so the failure has to be found in the
        // content.
        service.replies[service.SEARCH].body = body;
        EXPECT_EQ(searchCode(), FAILED) << body;
    }
    configuration.partsServiceUrl = "http://127.0.0.1:1";
    EXPECT_EQ(searchCode(), FAILED);
}

} // namespace
} // namespace lumetra::test
