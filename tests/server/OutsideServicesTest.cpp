#include "ServerTest.h"
#include "base/Guid.h"
#include "base/MD5Hash.h"
#include "protocol/ClientToken.h"
#include "protocol/ConsentRecords.h"
#include "protocol/PcbUser.h"
#include "support/GoogleStandIn.h"
#include "support/MailStandIn.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <map>
#include <numeric>
#include <thread>

namespace lumetra::test {

namespace {

using namespace std::chrono_literals;

struct Relay : ServerTest {
    Relay() { server.restart(google.serverSettings()); }

    QString redirectUri() const { return server.address() + "/oauth"; }

    StateRegistration registrationOf(const QString& state,
                                     const QString& password = GoogleStandIn::RELAY_PASSWORD) const {
        return {.s = state,
                .i = "client of the caller",
                .t_u = elsewhere.origin() + GoogleStandIn::TOKEN_PATH,
                .r_u = redirectUri(),
                .o = {{"u_app", "100%"}, {"u_pass", password}}};
    }

    static ApiReply registerState(ApiClient& client, const StateRegistration& registration) {
        client.transfer().setList(CURLOPT_HTTPHEADER, {"Content-Type: multipart/form-data"});
        return client.postBody(ApiPaths::OAUTH_REGISTER_STATE, JsonUtil::serialize(toJson(registration)));
    }

    int registerState(const QString& state, const QString& password = GoogleStandIn::RELAY_PASSWORD) {
        ApiClient client = visitor();
        return registerState(client, registrationOf(state, password)).status;
    }

    /// As a browser on `fromAddress`, or on the default address.
    int consent(const QString& state, const QString& fromAddress = {}) {
        return GoogleStandIn::browse(google.origin() + GoogleStandIn::CONSENT_PATH + '?' +
                                         server::Form::encode({{"client_id", GoogleStandIn::CLIENT_ID},
                                                               {"redirect_uri", redirectUri()},
                                                               {"state", state},
                                                               {"response_type", "code"}}),
                                     fromAddress);
    }

    ApiReply retrieve(const QString& state) {
        return visitor().get(ApiPaths::OAUTH_RETRIEVE_RESPONSE, {{"state", state}});
    }

    /// Announces a consent from a loopback address, as the application does; gives the status.
    int announce(const QString& address, const QString& state) {
        ApiClient client = visitorFrom(address);
        return registerState(client, registrationOf(state)).status;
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

TEST_P(Relay, AFloodOfConsentsFromOneAddressIsRefusedAndKeepsOnlyTheNewestFew) {
    const auto codes = inParallel(8, [&](int) {
        std::vector<int> codes;
        for (int count = 0; count < 25; ++count)
            codes.push_back(announce("127.0.0.10", newGuid()));
        return codes;
    });
    std::map<int, int> counts;
    for (const std::vector<int>& ofOne : codes) {
        for (const int code : ofOne)
            ++counts[code];
    }
    EXPECT_EQ(counts, (std::map<int, int>{{200, 60}, {429, 140}}));
    EXPECT_EQ(sql("SELECT COUNT(*) AS open FROM consents").at(0).integer("open"), 8);
    ApiClient flooder = visitorFrom("127.0.0.10");
    EXPECT_EQ(registerState(flooder, registrationOf(newGuid())).body,
              "Too many sign-ins with Google have been started from your address. Please try again later.");

    // Another address still gets states, and of those it gave up on, the oldest go.
    QStringList states;
    for (int count = 0; count < 10; ++count) {
        states.append(newGuid());
        ASSERT_EQ(announce("127.0.0.11", states.back()), 200);
        // Each in a millisecond of its own, so that which is the oldest is clear.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(consent(states.at(1)), 404);
    EXPECT_EQ(consent(states.at(2)), 200);
    EXPECT_EQ(consent(states.back()), 200);

    // The redirect address has a bounded length.
    StateRegistration longer = registrationOf(newGuid());
    longer.r_u += '?' + QString(512, 'a');
    ApiClient client = visitor();
    const ApiReply refused = registerState(client, longer);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.body, "The redirect address is longer than 512 characters.");
}

TEST_P(Relay, BeyondTheCapInAllTheOldestConsentOfThePeerWithTheMostGoes) {
    auto settings = google.serverSettings();
    settings["google.open_consents"] = "20";
    server.restart(settings);
    const auto openOf = [&](const QString& address) {
        return sql("SELECT COUNT(*) AS open FROM consents WHERE peer = ?", {address}).at(0).integer("open");
    };
    const auto fill = [&](const QString& address, int count) {
        QStringList states;
        for (int index = 0; index < count; ++index) {
            states.append(newGuid());
            EXPECT_EQ(announce(address, states.back()), 200);
            // Each in a millisecond of its own, so that which is the oldest is clear.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return states;
    };
    const QStringList first = fill("127.0.0.10", 8);
    fill("127.0.0.11", 8);
    fill("127.0.0.12", 4);
    fill("127.0.0.13", 1);
    // Of two with as many, the one whose oldest came first loses it.
    EXPECT_EQ(openOf("127.0.0.10"), 7);
    EXPECT_EQ(openOf("127.0.0.11"), 8);
    EXPECT_EQ(openOf("127.0.0.13"), 1);
    EXPECT_EQ(consent(first.front()), 404);
    EXPECT_EQ(consent(first.back()), 200);

    // Expired consents go before any other.
    sql("UPDATE consents SET expires = 1 WHERE peer = '127.0.0.12'");
    fill("127.0.0.13", 1);
    EXPECT_EQ(openOf("127.0.0.12"), 0);
    EXPECT_EQ(openOf("127.0.0.11"), 8);
}

/// Bystanders of calls that wait for Google or for a mail server: the owner signing in with a live session cookie, a
/// user on an address that the server has seen, and a user on a new address.
struct OutsideWaits : Relay {
    static constexpr auto CY = "cy@example.org";
    static constexpr int TARGETS = 20;
    static constexpr std::array KINDS{"the owner with a session", "a user on a known address",
                                      "a user on a new address"};
    using Times = std::array<std::chrono::milliseconds, KINDS.size()>;

    OutsideWaits() {
        for (const char* email : {ADA, BOB, CY})
            visitor().registerAs(email);
        for (int index = 0; index < TARGETS; ++index)
            visitor().registerAs(target(index));
    }

    static QString target(int index) { return QString("target%1@example.org").arg(index % TARGETS); }

    /// Signs the bystanders in once, so that the server knows the owner's session and the address of the second.
    void meetBystanders() {
        EXPECT_EQ(owner.signIn(ADA).code(), 0);
        EXPECT_EQ(known.signIn(BOB).code(), 0);
    }

    /// Each bystander's longest time of a few sign-ins, all three at once in each round.
    Times bystanderTimes() {
        Times longest{};
        for (int round = 0; round < 3; ++round) {
            const auto times = inParallel(int(KINDS.size()), [&](int kind) {
                return timeOf([&] {
                    ApiReply reply;
                    if (kind == 0)
                        reply = owner.signIn(ADA);
                    else if (kind == 1)
                        reply = known.signIn(BOB);
                    else
                        reply = visitorFrom("127.0.4." + QString::number(++newAddresses)).signIn(CY);
                    EXPECT_EQ(reply.code(), 0) << KINDS.at(size_t(kind)) << ": " << reply.body.toStdString();
                });
            });
            for (size_t kind = 0; kind < KINDS.size(); ++kind)
                longest.at(kind) = std::max(longest.at(kind), times.at(kind));
        }
        return longest;
    }

    /// Compares the bystanders' times beside `attackers` that each run `attack` until it is told to stop, once
    /// `isUnderWay`, with their times alone.
    void expectBystandersUnheld(int attackers, const std::function<void(int, const std::atomic_bool&)>& attack,
                                const std::function<bool()>& isUnderWay) {
        meetBystanders();
        const Times alone = bystanderTimes();
        std::atomic_bool going = true;
        auto flood = std::async(std::launch::async, [&] {
            inParallel(attackers, [&](int index) {
                attack(index, going);
                return 0;
            });
        });
        Times beside{};
        if (waitUntil(isUnderWay))
            beside = bystanderTimes();
        else
            ADD_FAILURE() << "the attack did not get under way";
        going = false;
        flood.get();
        // Against the same machine's time without the attack, as others may keep it busy too.
        for (size_t kind = 0; kind < KINDS.size(); ++kind) {
            EXPECT_LT(beside.at(kind), alone.at(kind) * 2 + releaseTime(std::chrono::milliseconds(1000)))
                << KINDS.at(kind) << ", " << alone.at(kind).count() << " ms alone";
        }
    }

    ApiClient owner = visitor();
    ApiClient known = visitorFrom("127.0.0.3");
    std::atomic_int newAddresses = 0;
};
LUMETRA_ON_BOTH_DATABASES(OutsideWaits);

TEST_P(OutsideWaits, GoogleSignInsWhileGoogleIsSlowHoldUpNoPasswordSignIn) {
    google.setBehaviour({.delay = std::chrono::milliseconds(1500)});
    std::atomic_int signedIn = 0;
    expectBystandersUnheld(
        6,
        [&](int index, const std::atomic_bool& going) {
            ApiClient client = visitorFrom("127.0.5." + QString::number(10 + index));
            while (going)
                signedIn += client.signIn("", "random", {{"accessToken", google.issueToken()}}).code() == 0;
        },
        [&] { return google.requestCount(GoogleStandIn::TOKEN_INFO_PATH) >= 6; });
    EXPECT_GT(signedIn, 0);
}

TEST_P(OutsideWaits, ConsentRedirectsFromOneAddressHoldUpNoSignIn) {
    // The states come from many addresses, each with no more than it may have open; the browser comes from one.
    constexpr int STATES = 200;
    QStringList states;
    for (int index = 0; index < STATES; ++index) {
        states.append(newGuid());
        ApiClient client = visitorFrom("127.0.7." + QString::number(1 + index / 8));
        ASSERT_EQ(registerState(client, registrationOf(states.back())).status, 200);
    }
    google.setBehaviour({.delay = std::chrono::milliseconds(200)});
    std::atomic_int next = 0;
    std::atomic_int granted = 0;
    expectBystandersUnheld(
        60,
        [&](int, const std::atomic_bool& going) {
            for (int index = next++; going && index < STATES; index = next++) {
                int status = 0;
                while (going && (status = consent(states.at(index), "127.0.5.1")) == 503)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                granted += status == 200;
            }
        },
        [&] { return google.requestCount(GoogleStandIn::TOKEN_PATH) >= 4; });
    EXPECT_GT(granted, 0);
}

TEST_P(OutsideWaits, MailsWhileTheMailServerIsSlowHoldUpNoSignIn) {
    MailStandIn mail(std::chrono::milliseconds(2000));
    auto settings = google.serverSettings();
    settings["mail.smtp"] = mail.url();
    // As many sign-ups at once as there are threads that check passwords, so that waits for the mail could hold all.
    settings["accounts.parallel_registrations"] = "4";
    settings["accounts.registrations_per_hour"] = "1000";
    server.restart(settings);
    const auto newAddress = [](int sender, int count) {
        return QString("new%1.%2@example.org").arg(sender).arg(count);
    };
    struct Flood {
        const char* name;
        /// The `count`th mail that the `sender`th of 8 asks for, from 4 addresses.
        std::function<ApiReply(ApiClient&, int sender, int count)> ask;
        /// Once for each sender, before it asks.
        std::function<void(ApiClient&, int sender)> prepare = [](ApiClient&, int) {};
    };
    const std::vector<Flood> floods{
        {"password resets",
         [](ApiClient& client, int sender, int count) {
             return client.post(ApiPaths::RESET_PASSWORD, {{"email", target(sender + count * 8)}});
         }},
        {"sign-ups",
         [&](ApiClient& client, int sender, int count) { return client.registerAs(newAddress(sender, count)); }},
        {"changes of address",
         [&](ApiClient& client, int sender, int count) {
             return client.post(
                 ApiPaths::CHANGE_USER_DATA,
                 {{"email", newAddress(sender, count)}, {"password", PcbEncrypter::getEncrypted(ApiClient::PASSWORD)}});
         },
         [](ApiClient& client, int sender) { EXPECT_EQ(client.signIn(target(sender)).code(), 0); }},
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.name);
        std::atomic_int answered = 0;
        const int mailsBefore = mail.received();
        expectBystandersUnheld(
            8,
            [&](int sender, const std::atomic_bool& going) {
                ApiClient client = visitorFrom("127.0.5." + QString::number(10 + sender / 2));
                flood.prepare(client, sender);
                for (int count = 0; going; ++count) {
                    const ApiReply reply = flood.ask(client, sender, count);
                    EXPECT_EQ(reply.code(), 0) << reply.body.toStdString();
                    ++answered;
                }
            },
            [&] { return answered >= 16; });
        EXPECT_GT(mail.received(), mailsBefore);
    }

    // A sign-up and a change of address still wait for their mail, whose link then works.
    const auto linkTo = [&](const QString& address) {
        const QStringList mails = mail.mails().filter("To: <" + address + ">");
        return mails.isEmpty() ? QString() : QRegularExpression(R"(http://\S+)").match(mails.last()).captured();
    };
    ApiClient dee = visitor();
    ASSERT_EQ(dee.registerAs("dee@example.org").code(), 0);
    EXPECT_EQ(dee.get(linkTo("dee@example.org")).status, 200);
    ASSERT_EQ(dee.signIn("dee@example.org").code(), 0);
    ASSERT_EQ(dee.post(ApiPaths::CHANGE_USER_DATA,
                       {{"email", "dee@example.net"}, {"password", PcbEncrypter::getEncrypted(ApiClient::PASSWORD)}})
                  .code(),
              0);
    EXPECT_EQ(dee.get(linkTo("dee@example.net")).status, 200);
    EXPECT_EQ(dee.get(ApiPaths::GET_USER_DATA).as<PcbUser>().email, "dee@example.net");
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
