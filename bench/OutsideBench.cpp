#include "Figures.h"
#include "base/Guid.h"
#include "base/Json.h"
#include "base/MD5Hash.h"
#include "protocol/ApiPaths.h"
#include "protocol/ConsentRecords.h"
#include "protocol/RecordJson.h"
#include "support/ApiClient.h"
#include "support/GoogleStandIn.h"
#include "support/MailStandIn.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <atomic>
#include <future>
#include <thread>

using namespace lumetra;
using test::ApiClient;
using test::GoogleStandIn;

namespace {

using namespace std::chrono_literals;

constexpr auto ADA = "ada@example.org";
constexpr auto BOB = "bob@example.org";
constexpr auto CY = "cy@example.org";
constexpr int RESET_TARGETS = 20;
constexpr double BYSTANDER_LIMIT_MS = 2000;

ApiClient from(const test::TestServer& server, const QString& address) {
    ApiClient client(server.address());
    client.transfer().set(CURLOPT_INTERFACE, "host!" + address);
    return client;
}

/// The owner signing in with a live session cookie, a user on an address that the server has seen, and a user on a
/// new address.
struct Bystanders {
    explicit Bystanders(const test::TestServer& server) : server(server) {
        owner.signIn(ADA);
        known.signIn(BOB);
    }

    /// The longest sign-in of any of them in a few rounds, all three at once in each.
    double longestMs() {
        double longest = 0;
        for (int round = 0; round < 3; ++round) {
            std::vector<std::future<double>> times;
            times.push_back(
                std::async(std::launch::async, [&] { return bench::elapsedMs([&] { owner.signIn(ADA); }); }));
            times.push_back(
                std::async(std::launch::async, [&] { return bench::elapsedMs([&] { known.signIn(BOB); }); }));
            times.push_back(std::async(std::launch::async, [&] {
                ApiClient newcomer = from(server, "127.0.4." + QString::number(++newAddresses));
                return bench::elapsedMs([&] { newcomer.signIn(CY); });
            }));
            for (auto& time : times)
                longest = std::max(longest, time.get());
        }
        return longest;
    }

    const test::TestServer& server;
    ApiClient owner{server.address()};
    ApiClient known = from(server, "127.0.0.3");
    int newAddresses = 0;
};

/// Reports the bystanders' longest sign-in while `attackers` run `attack` until they are told to stop.
void reportBeside(const char* figure, const test::TestServer& server, int attackers,
                  const std::function<void(int, const std::atomic_bool&)>& attack) {
    Bystanders bystanders(server);
    std::atomic_bool going = true;
    std::vector<std::jthread> flood;
    for (int index = 0; index < attackers; ++index)
        flood.emplace_back([&, index] { attack(index, going); });
    std::this_thread::sleep_for(1s);
    bench::report(figure, bystanders.longestMs(), BYSTANDER_LIMIT_MS);
    going = false;
}

test::TestServer::Settings withAccounts(test::TestServer::Settings settings) {
    settings["accounts.password_hashing"] = "normal";
    return settings;
}

void registerEveryone(const test::TestServer& server) {
    for (const char* email : {ADA, BOB, CY})
        ApiClient(server.address()).registerAs(email);
    for (int index = 0; index < RESET_TARGETS; ++index)
        ApiClient(server.address()).registerAs(QString("target%1@example.org").arg(index));
}

int announce(const test::TestServer& server, const QString& address, const QString& state, qsizetype redirectLength) {
    StateRegistration registration{.s = state,
                                   .r_u = server.address() + "/oauth",
                                   .o = {{StateRegistration::PASSWORD_OPTION, GoogleStandIn::RELAY_PASSWORD}}};
    registration.r_u += '?' + QString(redirectLength - registration.r_u.size() - 1, 'a');
    ApiClient client = from(server, address);
    return client.postBody(ApiPaths::OAUTH_REGISTER_STATE, JsonUtil::serialize(toJson(registration))).status;
}

QString consentUrl(const GoogleStandIn& google, const test::TestServer& server, const QString& state) {
    return google.origin() + GoogleStandIn::CONSENT_PATH + '?' +
           server::Form::encode({{"client_id", GoogleStandIn::CLIENT_ID},
                                 {"redirect_uri", server.address() + "/oauth"},
                                 {"state", state},
                                 {"response_type", "code"}});
}

/// What the data folder holds.
qint64 storedBytes(const test::TestServer& server) {
    qint64 size = 0;
    for (QDirIterator file(server.dataDir(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        size += file.nextFileInfo().size();
    return size;
}

void measureGoogleSignIns() {
    GoogleStandIn google;
    const test::TestServer server(withAccounts(google.serverSettings()));
    registerEveryone(server);
    // Google takes 10 seconds for each sign-in: 5 for the token's information and 5 for the profile.
    google.setBehaviour({.delay = 5s});
    reportBeside("outside_google_bystander_ms", server, 4, [&](int index, const std::atomic_bool& going) {
        ApiClient client = from(server, "127.0.5." + QString::number(10 + index));
        while (going)
            client.signIn("", "random", {{"accessToken", google.issueToken()}});
    });
}

void measureConsentRedirects() {
    constexpr int STATES = 1000;
    GoogleStandIn google;
    const test::TestServer server(withAccounts(google.serverSettings()));
    registerEveryone(server);
    QStringList states;
    for (int index = 0; index < STATES; ++index) {
        states.append(newGuid());
        announce(server, "127.0.7." + QString::number(1 + index / 8), states.back(), 100);
    }
    google.setBehaviour({.delay = 200ms});
    std::atomic_int next = 0;
    reportBeside("outside_consent_bystander_ms", server, 50, [&](int, const std::atomic_bool& going) {
        for (int index = next++; going && index < STATES; index = next++)
            GoogleStandIn::browse(consentUrl(google, server, states.at(index)), "127.0.5.1");
    });
}

void measurePasswordResets() {
    test::MailStandIn mail(2s);
    test::TestServer server(withAccounts({}));
    registerEveryone(server);
    server.restart({{"mail.smtp", mail.url()}});
    reportBeside("outside_reset_bystander_ms", server, 8, [&](int index, const std::atomic_bool& going) {
        ApiClient client = from(server, "127.0.5." + QString::number(10 + index / 2));
        for (int count = index; going; count += 8)
            client.post(ApiPaths::RESET_PASSWORD,
                        {{"email", QString("target%1@example.org").arg(count % RESET_TARGETS)}});
    });
}

/// Sign-ups, and then changes of address, from 4 addresses, each sending its next once the last has been answered.
void measureMailedSignUpsAndAddressChanges() {
    test::MailStandIn mail(2s);
    test::TestServer server(withAccounts({}));
    registerEveryone(server);
    // As many sign-ups at once as there are threads that check passwords.
    server.restart({{"mail.smtp", mail.url()},
                    {"accounts.parallel_registrations", "4"},
                    {"accounts.registrations_per_hour", "1000"}});
    const auto newAddress = [](int index, int count) { return QString("new%1.%2@example.org").arg(index).arg(count); };
    reportBeside("outside_sign_up_bystander_ms", server, 8, [&](int index, const std::atomic_bool& going) {
        ApiClient client = from(server, "127.0.5." + QString::number(10 + index / 2));
        for (int count = 0; going; ++count)
            client.registerAs(newAddress(index, count));
    });
    reportBeside("outside_address_bystander_ms", server, 8, [&](int index, const std::atomic_bool& going) {
        ApiClient client = from(server, "127.0.6." + QString::number(10 + index / 2));
        client.signIn(QString("target%1@example.org").arg(index));
        for (int count = 0; going; ++count)
            client.post(ApiPaths::CHANGE_USER_DATA, {{"email", newAddress(index, count)},
                                                     {"password", PcbEncrypter::getEncrypted(ApiClient::PASSWORD)}});
    });
}

/// A minute of announcements from one address, as fast as they are answered, with redirect addresses as long as
/// they may be.
void measureConsentFlood() {
    GoogleStandIn google;
    const test::TestServer server(google.serverSettings());
    const qint64 before = storedBytes(server);
    const auto stop = std::chrono::steady_clock::now() + 60s;
    std::atomic<qint64> grown = 0;
    std::vector<std::jthread> flood;
    for (int index = 0; index < 8; ++index) {
        flood.emplace_back([&, index] {
            for (int count = 0; std::chrono::steady_clock::now() < stop; ++count) {
                announce(server, "127.0.0.10", newGuid(), 512);
                if (index == 0 && count % 100 == 0)
                    grown = std::max(grown.load(), storedBytes(server) - before);
            }
        });
    }
    flood.clear();
    grown = std::max(grown.load(), storedBytes(server) - before);
    bench::report("consent_flood_minute_growth_mb", double(grown) / (1 << 20), 64);
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    measureGoogleSignIns();
    measureConsentRedirects();
    measurePasswordResets();
    measureMailedSignUpsAndAddressChanges();
    measureConsentFlood();
}
