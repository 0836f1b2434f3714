#include "ServerTest.h"
#include "base/Guid.h"
#include "protocol/ClientToken.h"
#include "protocol/ConsentRecords.h"
#include "support/GoogleStandIn.h"

#include <QDirIterator>
#include <QRandomGenerator>

#include <numeric>

namespace lumetra::test {

namespace {

using namespace std::chrono_literals;

struct Relay : ServerTest {
    Relay() { server.restart(google.serverSettings()); }

    QString redirectUri() const { return server.address() + "/oauth"; }

    int registerState(const QString& state, const QString& password = GoogleStandIn::RELAY_PASSWORD) {
        const StateRegistration registration{.s = state,
                                             .i = "client of the caller",
                                             .t_u = elsewhere.origin() + GoogleStandIn::TOKEN_PATH,
                                             .r_u = redirectUri(),
                                             .o = {{"u_app", "100%"}, {"u_pass", password}}};
        ApiClient client = visitor();
        client.transfer().setList(CURLOPT_HTTPHEADER, {"Content-Type: multipart/form-data"});
        return client.postBody(ApiPaths::OAUTH_REGISTER_STATE, JsonUtil::serialize(toJson(registration))).status;
    }

    int consent(const QString& state) {
        return GoogleStandIn::browse(google.origin() + GoogleStandIn::CONSENT_PATH + '?' +
                                     server::Form::encode({{"client_id", GoogleStandIn::CLIENT_ID},
                                                           {"redirect_uri", redirectUri()},
                                                           {"state", state},
                                                           {"response_type", "code"}}));
    }

    ApiReply retrieve(const QString& state) {
        return visitor().get(ApiPaths::OAUTH_RETRIEVE_RESPONSE, {{"state", state}});
    }

    GoogleStandIn google;
    GoogleStandIn elsewhere;
};
LUMETRA_ON_BOTH_DATABASES(Relay);

TEST_P(Relay, HandsOutTheTokensOnceAfterTheConsent) {
    const QString state = newGuid();
    ASSERT_EQ(registerState(state), 200);
    EXPECT_EQ(retrieve(state).status, 409);
    EXPECT_EQ(consent(state), 200);
    EXPECT_EQ(consent(state), 404);
    EXPECT_EQ(registerState(state), 409);
    EXPECT_FALSE(isStored("access_token") || isStored(state.toLatin1()));

    const auto tokens = fromJson<StateResponse>(JsonUtil::parse(retrieve(state).body).value()).value().r;
    ASSERT_THAT(each(tokens, &StringPair::k), ElementsAre("access_token", "token_type", "expires_in", "refresh_token"));
    EXPECT_EQ(tokens[2].v, "3599");
    EXPECT_EQ(visitor().signIn("", "random", {{"accessToken", tokens[0].v}}).code(), 0);
    EXPECT_EQ(retrieve(state).status, 404);
    EXPECT_EQ(elsewhere.requestCount(GoogleStandIn::TOKEN_PATH), 0);
    EXPECT_FALSE(server.log().contains(tokens[0].v) || server.log().contains(state));
}

TEST_P(Relay, GivesNothingForAnUnknownDeclinedOrExpiredConsent) {
    const QString refused = newGuid();
    EXPECT_EQ(registerState(refused, "wrong"), 403);
    EXPECT_EQ(consent(refused), 404);
    EXPECT_EQ(visitor().postBody(ApiPaths::OAUTH_REGISTER_STATE, "{").status, 400);
    EXPECT_EQ(google.requestCount(GoogleStandIn::TOKEN_PATH), 0);

    const QString expired = newGuid();
    registerState(expired);
    EXPECT_EQ(consent(expired), 200);
    sql("UPDATE consents SET expires = 1");
    EXPECT_EQ(retrieve(expired).status, 404);

    const QString declined = newGuid();
    google.setBehaviour({.consents = false});
    registerState(declined);
    EXPECT_EQ(consent(declined), 403);
    EXPECT_EQ(retrieve(declined).status, 403);
}

using Telemetry = ServerTest;
LUMETRA_ON_BOTH_DATABASES(Telemetry);

TEST_P(Telemetry, StoresEachEventOnceAndChecksTheClientToken) {
    server.restart({{"token.salt", "pepper"}});
    const auto send = [&](const ClientToken& token, const QString& batch) {
        ApiClient client = visitor();
        client.transfer().setList(CURLOPT_HTTPHEADER,
                                  {ClientToken::HEADER + (": " + token.compute("device", "run")).toLatin1()});
        return client.post(ApiPaths::LOG_EVENT_PUBLIC, {{"data", batch}, {"deviceId", "device"}, {"sessionId", "run"}})
            .code();
    };
    EXPECT_EQ(send({.salt = "sugar"}, R"([{"name":"forged"}])"), 401);
    EXPECT_EQ(visitor().post(ApiPaths::LOG_EVENT_SECURED, {{"data", R"([{"name":"forged"}])"}}).code(), 401);
    EXPECT_EQ(send({.salt = "pepper"}, "[{"), 9998);
    EXPECT_EQ(send({.salt = "pepper"}, R"([{"name":"A"},{"name":"A"},{"name":"B"}])"), 0);
    EXPECT_EQ(
        signedIn(ADA)
            .post(ApiPaths::LOG_EVENT_SECURED, {{"data", R"([{"name":"A"},{"name":"A"},{"name":"B"},{"name":"C"}])"}})
            .code(),
        0);

    QString stored;
    for (const server::Row& row : sql("SELECT content FROM analytics_events ORDER BY id"))
        stored += row.text("content");
    EXPECT_EQ(stored, R"({"name":"A"}{"name":"A"}{"name":"B"}{"name":"C"})");
}

TEST_P(Telemetry, TakesACrashReportWithoutASession) {
    EXPECT_EQ(visitor().post(ApiPaths::CRASH_REPORT, {{"reportData", R"({"trail":"it's over"})"}}).code(), 0);
    EXPECT_EQ(sql("SELECT content FROM crash_reports").at(0).text("content"), R"({"trail":"it's over"})");
}

struct TelemetryLimits : ServerTest {
    /// What the data folder holds, or on PostgreSQL what the two tables hold.
    qint64 storedBytes() const {
        if (postgres)
            return sql("SELECT pg_total_relation_size('crash_reports') + pg_total_relation_size('analytics_events') "
                       "AS size")
                .at(0)
                .integer("size");
        qint64 size = 0;
        for (QDirIterator file(server.dataDir(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            size += file.nextFileInfo().size();
        return size;
    }

    /// Public analytics, with the client token that the application computes.
    static ApiReply logPublicly(ApiClient& client, const QString& events) {
        client.transfer().setList(
            CURLOPT_HTTPHEADER, {ClientToken::HEADER + QByteArray(": ") + ClientToken().compute("d", "s").toLatin1()});
        return client.post(ApiPaths::LOG_EVENT_PUBLIC, {{"data", events}, {"deviceId", "d"}, {"sessionId", "s"}});
    }

    /// Of random letters, which no database compresses.
    static ApiReply report(ApiClient& client, qsizetype size) {
        QByteArray text(size, 0);
        for (char& letter : text)
            letter = char('a' + QRandomGenerator::global()->bounded(26));
        return client.post(ApiPaths::CRASH_REPORT, {{"reportData", QString::fromLatin1(text)}});
    }

    qint64 count(const char* table) const {
        return sql("SELECT COUNT(*) AS rows FROM " + std::string(table)).at(0).integer("rows");
    }
};
LUMETRA_ON_BOTH_DATABASES(TelemetryLimits);

TEST_P(TelemetryLimits, AFloodWithoutAnAccountFillsNoDisk) {
    const qint64 before = storedBytes();
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const QString event = R"({"name":")" + QString(900, 'e') + R"("})";
    const QString batch = '[' + QStringList(100, event).join(',') + ']';
    const auto sent = inParallel(8, [&](int index) {
        ApiClient client = visitor();
        int requests = 0;
        for (; std::chrono::steady_clock::now() < stop; ++requests) {
            if (index % 3 == 0)
                report(client, 1'000'000);
            else if (index % 3 == 1)
                report(client, 200'000);
            else
                logPublicly(client, batch);
        }
        return requests;
    });
    EXPECT_GT(std::accumulate(sent.begin(), sent.end(), 0), 50);
    EXPECT_LT(storedBytes() - before, 20 << 20);
    // Some of it was taken; which kind drains the allowance first depends on which requests come first.
    EXPECT_GT(count("crash_reports") + count("analytics_events"), 0);

    // Other addresses are counted apart, with an account or without.
    ApiClient other = visitorFrom("127.0.0.2");
    EXPECT_EQ(report(other, 1000).code(), 0);
    EXPECT_EQ(logPublicly(other, "[" + event + "]").code(), 0);
    ApiClient ada = visitorFrom("127.0.0.3");
    ada.registerAs(ADA);
    ASSERT_EQ(ada.signIn(ADA).code(), 0);
    EXPECT_EQ(report(ada, 1000).code(), 0);
    EXPECT_EQ(ada.post(ApiPaths::LOG_EVENT_SECURED, {{"data", "[" + event + "]"}}).code(), 0);
}

TEST_P(TelemetryLimits, TinyEventsFromOneAddressAndItsAccountsGrowTheDataByNoMoreThanTheAllowance) {
    constexpr double ALLOWANCE = 8 << 20;
    server.restart({{"telemetry.kilobytes_per_minute", QString::number(ALLOWANCE / 1024)}});
    std::vector<ApiClient> senders;
    senders.push_back(visitor());
    for (const char* email : {ADA, BOB, "cy@example.org"})
        senders.push_back(signedIn(email));
    const qint64 before = storedBytes();

    const auto start = std::chrono::steady_clock::now();
    const auto taken = inParallel(int(senders.size()), [&](int index) {
        int batches = 0;
        for (int sent = 0; std::chrono::steady_clock::now() < start + std::chrono::seconds(6); ++sent) {
            QStringList events;
            for (int event = 0; event < 500; ++event)
                events.append(QString(R"({"i":%1})").arg((index * 10'000 + sent) * 1000 + event));
            const QString batch = '[' + events.join(',') + ']';
            ApiClient& sender = senders.at(size_t(index));
            const ApiReply reply =
                index == 0 ? logPublicly(sender, batch) : sender.post(ApiPaths::LOG_EVENT_SECURED, {{"data", batch}});
            batches += reply.code() == 0 ? 1 : 0;
        }
        return batches;
    });
    EXPECT_GT(std::accumulate(taken.begin(), taken.end(), 0), 0);

    // The allowance at the start, and what refilled it since. On SQLite, the folder holds the write-ahead log too,
    // which the commits after a checkpoint cut back.
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start) / 1min;
    const double bound = 1.1 * ALLOWANCE * (1 + minutes);
    qint64 grown = 0;
    std::ignore = waitUntil([&] {
        grown = storedBytes() - before;
        return double(grown) <= bound;
    });
    EXPECT_LE(double(grown), bound) << count("analytics_events") << " events";
}

TEST_P(TelemetryLimits, AReportOrAnEventThatIsTooLargeIsRefusedAndTheNewestAreKept) {
    ApiClient client = visitor();
    EXPECT_EQ(report(client, 256 * 1024 + 1).code(), 9998);
    EXPECT_EQ(logPublicly(client, R"([{"name":")" + QString(16 * 1024, 'e') + R"("}])").code(), 9998);
    EXPECT_EQ(count("crash_reports") + count("analytics_events"), 0);

    server.restart({{"telemetry.kilobytes_per_minute", "100000"}});
    for (int index = 0; index < 12; ++index)
        EXPECT_EQ(report(client, 200'000 + index).code(), 0);
    server.restart({{"telemetry.kept_megabytes", "1"}});
    ASSERT_TRUE(waitUntil([&] { return count("crash_reports") < 12; }));
    const auto kept = sql("SELECT LENGTH(content) AS size FROM crash_reports ORDER BY id");
    ASSERT_THAT(kept, SizeIs(5));
    EXPECT_EQ(kept.front().integer("size"), 200'007);
    EXPECT_EQ(kept.back().integer("size"), 200'011);

    // A report larger than all that may be kept is not kept either, nor does it keep the older ones.
    server.restart({{"telemetry.max_report_kilobytes", "2048"}, {"telemetry.kilobytes_per_minute", "100000"}});
    EXPECT_EQ(report(client, 1'500'000).code(), 0);
    server.restart({{"telemetry.kept_megabytes", "1"}});
    EXPECT_TRUE(waitUntil([&] { return count("crash_reports") == 0; }));
}

} // namespace

} // namespace lumetra::test
