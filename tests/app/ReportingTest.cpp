/*
 * Runs the client's analytics and error reporting against a real test server behind a proxy that
 * can fail, hold or count requests. Events and errors are raised through the same calls the
 * application uses, waitUntilSent lets both senders finish, and the results are then read from the
 * server's database, so the tests judge what was stored and not merely what was sent. Analytics
 * are sent on the first reply, on a heartbeat, by flush or on quitting; errors go out by
 * themselves.
 */
#include "app/AppServices.h"
#include "app/ReportingServices.h"
#include "app/analytics/PcbAnalyticsHelper.h"
#include "base/JsonText.h"
#include "model/ModelServices.h"
#include "protocol/ApiPaths.h"
#include "server/storage/Connection.h"
#include "support/FaultProxy.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"
#include "support/TestAccount.h"
#include "support/TestPlatform.h"
#include "support/TestServer.h"
#include "support/Wait.h"
#include "sync/SyncServices.h"
#include "sync/net/endpoints/VitalsEndpoints.h"

#include <QRegularExpression>

namespace lumetra::test {
namespace {

using namespace PcbAnalyticsHelper;
using testing::ElementsAre;
using Fault = FaultProxy::Fault;

QString textOf(const json::value& record, const char* key) {
    return JsonUtil::getStringValue(record.as_object(), key).value_or(QString());
}

class Reporting : public testing::Test {
protected:
    // The members below already exist when this body runs. The client has to talk to the proxy
    // instead of the server, and its salt has to equal the server's, or its events are refused.
    Reporting() {
        configuration.serverUrl = proxy.url();
        configuration.tokenSalt = "pepper";
    }

    // Opens the server's own database and returns the records by id. The table name goes into the
    // SQL text as it is, so pass only fixed names.
    std::vector<json::value> stored(const std::string& table) const {
        server::Database database({}, server.dataDir());
        std::vector<json::value> records;
        for (const auto& row : server::Connection(database).change("SELECT content FROM " + table + " ORDER BY id"))
            records.push_back(JsonText::fromString(row.text("content")).value());
        return records;
    }

    /// The names of what the user did, or with `key` another member, of the events that have one.
    QStringList storedEvents(const char* key = "name") const {
        QStringList values;
        for (const json::value& event : stored("analytics_events"))
            values << textOf(event, key);
        // Events without the member gave an empty string above; dropping these lets a test list
        // only the events it is about.
        values.removeAll(QString());
        return values;
    }

    void waitUntilSent() {
        ASSERT_TRUE(waitUntil([&] { return !analytics.isSending() && !reporting.errors.isSending(); }));
    }

    // The order matters: the proxy needs the server's address, and configuration and analytics
    // refer into members declared before them. Destruction runs backwards, so the reporting goes
    // first and the server last.
    TestServer server{{{"token.salt", "pepper"}}};
    FaultProxy proxy{server.address()};
    TestPlatform platform;
    Configuration& configuration = platform.services.configuration;
    ModelServices model;
    SyncServices sync;
    AppServices app;
    ReportingServices reporting;
    PcbAnalytics& analytics = reporting.analytics;
};

TEST_F(Reporting, TheFirstReplyStartsTheSessionAndEachHeartbeatSendsWhatIsNew) {
    ScriptedServer geolocation;
    // The answer supplies the city for the fourth event; without such a service the session starts
    // with three.
    geolocation.answer = [](const auto&) { return ScriptedServer::Reply{200, R"({"city":"Graz"})"}; };
    configuration.geolocationUrl = geolocation.address();
    signUp();
    ASSERT_TRUE(waitUntil([&] { return stored("analytics_events").size() == 4; }));
    EXPECT_THAT(storedEvents("eventType"),
                ElementsAre("SessionUpdateEvent", "DeviceInfoEvent", "SoftwareInfoEvent", "LocationInfoEvent"));
    EXPECT_THAT(storedEvents("city"), ElementsAre("Graz"));

    const ProjectMeta project = createProject();
    SmartProjectManager::Instance().openProject(project);
    logLayoutEditorStart();
    logUndoBtnClicked();
    // After this heartbeat the store grows from four events to six. Both new ones travel in a
    // single request to the secured path, while batches started by flush(false) below use the
    // public one.
    HeartbeatNetworkDataSource::get({}, 0, {}, {&analytics});
    ASSERT_TRUE(waitUntil([&] { return stored("analytics_events").size() == 6; }));
    EXPECT_EQ(proxy.count(ApiPaths::LOG_EVENT_SECURED), 1);
    EXPECT_THAT(storedEvents("group"), ElementsAre("LAYOUT_EDITOR", "Editor"));
    EXPECT_THAT(storedEvents("project"), ElementsAre(project.uuid));
}

TEST_F(Reporting, EventsOfAFailedBatchAreSentOnceWhileOtherBatchesOverlap) {
    // Without a geolocation service the first batch goes all the same.
    signUp();
    waitUntilSent();
    ASSERT_EQ(stored("analytics_events").size(), 3);

    // Just one request fails. Undo and Redo must then be kept for later instead of being lost.
    proxy.answer(ApiPaths::LOG_EVENT_PUBLIC, 503, {}, 1);
    logUndoBtnClicked();
    logRedoBtnClicked();
    analytics.flush(false);
    waitUntilSent();
    // With nothing new logged, a flush does not repeat the failed events; they wait until a new
    // event goes out and travel with it.
    analytics.flush(false);
    EXPECT_FALSE(analytics.isSending());

    // While the batch that repeats them is under way a second one fails, and the first one's success must not drop it.
    proxy.inject(Fault::HoldReply, ApiPaths::LOG_EVENT_PUBLIC, 1);
    // This batch carries Undo, Redo and Track, and its reply is held back.
    logTrackBtnClicked();
    analytics.flush(false);
    ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() == 1; }));
    const LogCapture log;
    proxy.answer(ApiPaths::LOG_EVENT_PUBLIC, 503, {}, 1);
    logArcBtnClicked();
    analytics.flush(false);
    ASSERT_TRUE(waitUntil([&] { return log.contains("event sending FAILED."); }));
    // Released only once the failure of Arc is logged, so the success of the older batch arrives
    // after the failure of the newer one. It may clear its own three events but has to leave Arc
    // waiting.
    proxy.release();
    waitUntilSent();

    logTextBtnClicked();
    analytics.flush(false);
    waitUntilSent();
    EXPECT_THAT(storedEvents(), ElementsAre("Undo", "Redo", "Track", "Arc", "Text"));
    // The last request holds Arc and Text only. A higher count would mean that events already
    // stored were sent again.
    EXPECT_EQ(proxy.exchanges(ApiPaths::LOG_EVENT_PUBLIC).back().parameter("data").count("CommonEvent"), 2);
}

TEST_F(Reporting, EventsWithAWrongClientTokenAreRefused) {
    // The salt now differs from the server's. The one batch is sent and refused, and no further
    // request has followed by the time sending ends.
    configuration.tokenSalt = "sugar";
    signUp();
    waitUntilSent();
    EXPECT_EQ(proxy.count(ApiPaths::LOG_EVENT_PUBLIC), 1);
    EXPECT_TRUE(stored("analytics_events").empty());
}

TEST_F(Reporting, QuittingSendsOneExitEvent) {
    app.shell.requestQuit();
    // A second request to quit must not add a second exit event.
    app.shell.requestQuit();
    reporting.finishSending(std::chrono::seconds(30));
    const auto events = stored("analytics_events");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].at("isAppExit"), true);
}

TEST_F(Reporting, QuittingDoesNotWaitForASilentServer) {
    // Without a path or a count the proxy holds back whatever is sent, so no reply can come.
    // finishSending has to return after its 50 ms although the batch is still under way.
    proxy.inject(Fault::HoldRequest);
    app.shell.requestQuit();
    reporting.finishSending(std::chrono::milliseconds(50));
    EXPECT_TRUE(analytics.isSending());
}

TEST_F(Reporting, AnErrorArrivesAsOneReportWithItsTrailAndNoSecret) {
    signUp("Ada");
    waitUntilSent();
    const LogCapture debugLinesOn;
    const auto& login = LoginDataHolder::Instance();
    // Sixteen steps are more than a report keeps: the error comes first in the stack, followed by
    // the latest five lines from newest to oldest, steps 16 to 12.
    for (int step = 1; step <= 16; ++step)
        PcbLog::d("Test", "step {0}", step);
    // Puts secrets in four places: the password and its encrypted form in the message, a URL
    // parameter and a JSON member in the details. None may remain in the stored report.
    PcbLog::e("Test", "It broke for " + login.pass() + " as " + login.getEncryptedPass(),
              R"(https://example.org/file?signature=s3cr3t {"access_token":"s3cr3t"})");
    waitUntilSent();

    const auto reports = stored("crash_reports");
    ASSERT_EQ(reports.size(), 1);
    const json::array& stack = reports[0].at("stack").as_array();
    ASSERT_EQ(stack.size(), 6);
    EXPECT_EQ(textOf(stack[0], "type"), "Error");
    EXPECT_EQ(stack[0].at("handled"), true);
    EXPECT_TRUE(textOf(stack[1], "logText").endsWith("step 16"));
    EXPECT_TRUE(textOf(stack[5], "logText").endsWith("step 12"));
    EXPECT_EQ(textOf(reports[0].at("userInfo"), "email"), "ada@example.org");
    for (const QString& secret : {login.pass(), login.getEncryptedPass(), QString("s3cr3t")})
        EXPECT_FALSE(JsonText::toString(reports[0]).contains(secret)) << secret.toStdString();
}

TEST_F(Reporting, ADownloadThatGoesOnAndOnIsReportedOnceAsAnExceptionWithItsFigures) {
    // The limit is 10, so the eleventh request triggers the report, hence the pool size of 11, and
    // the twelfth must not trigger another.
    for (int request = 0; request < 12; ++request)
        SnippetNetworkWatcher::Instance().registerSnippetGetRequest("project", 5);
    waitUntilSent();

    const auto reports = stored("crash_reports");
    ASSERT_EQ(reports.size(), 1);
    const json::value& item = reports[0].at("stack").at(0);
    EXPECT_EQ(textOf(item, "type"), "Exception");
    EXPECT_EQ(textOf(item, "logText"), "InfiniteSyncLoopException");
    EXPECT_EQ(textOf(item, "devNotes"), "pool size: 11  threshold items: 10");
}

TEST_F(Reporting, NoReportRepeatsAnEarlierOne) {
    const LogCapture debugLinesOn;
    // Three ways into the reporting follow: a logged error, a logged exception and an uncaught
    // one. Each report may mention only its own failure, so an earlier one must not return in the
    // trail of a later one.
    PcbLog::e("Test", "first failure", "cause");
    app.application.logPcbException("second failure", "while reloading");
    try {
        ErrorGenerator::raiseDivisionByZero();
    } catch (const std::exception& failure) {
        reporting.errors.reportUncaught(failure);
    }
    waitUntilSent();

    QStringList newest;
    for (const json::value& report : stored("crash_reports")) {
        const json::value& item = report.at("stack").at(0);
        newest << textOf(item, "type") + '/' + textOf(item, "devNotes");
        // Nobody has signed in during this test, so there is no user to describe.
        EXPECT_TRUE(report.at("userInfo").is_null());
        EXPECT_EQ(JsonText::toString(report).count(QRegularExpression("(first|second) failure|by zero")), 1);
    }
    // Compared without regard to order, so the test does not depend on which report is stored
    // first.
    EXPECT_THAT(newest, testing::UnorderedElementsAre("Error/", "Exception/while reloading", "Exception/"));
}

} // namespace
} // namespace lumetra::test
