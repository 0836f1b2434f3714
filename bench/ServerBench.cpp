#include "Figures.h"
#include "ServerLoad.h"
#include "base/Guid.h"
#include "protocol/ApiPaths.h"
#include "server/storage/Connection.h"
#include "support/ApiClient.h"
#include "support/Floods.h"
#include "support/TestServer.h"

#include <QCoreApplication>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

using namespace lumetra;
using namespace std::chrono_literals;
using test::ApiClient;

namespace {

constexpr int CLIENTS = 1000;
/// One client of each project pushes once a second.
constexpr int CLIENTS_PER_PROJECT = 10;
constexpr int SECONDS = 15;
constexpr int LONG_HISTORY = 100'000;

const QString SNIPPET(700, 'x');

struct Participant {
    ApiClient client;
    QString project;
    std::vector<double> samples;
    int errors = 0;

    void measure(const std::function<bool()>& request) {
        try {
            samples.push_back(bench::elapsedMs([&] { errors += !request(); }));
        } catch (const server::TransferError&) {
            ++errors;
        }
    }
};

ApiClient newUser(const test::TestServer& server, const QString& email) {
    ApiClient client(server.address());
    client.registerAs(email);
    client.signIn(email);
    return client;
}

std::vector<Participant> gather(const test::TestServer& server) {
    std::vector<Participant> all;
    for (int index = 0; index < CLIENTS; ++index) {
        const QString email = QString("user%1@example.org").arg(index);
        Participant& joined = all.emplace_back(newUser(server, email));
        Participant& owner = all[size_t(index - index % CLIENTS_PER_PROJECT)];
        if (&joined == &owner)
            owner.project = owner.client.createProject();
        else
            owner.client.share(joined.project = owner.project, email, "EDITOR");
    }
    return all;
}

void takePart(Participant& self, bool pushes, std::chrono::steady_clock::time_point start) {
    for (int second = 0; second < SECONDS; ++second) {
        std::this_thread::sleep_until(start + second * 1s);
        self.measure([&] { return self.client.heartbeat(self.project, 0).startsWith("[PROJECT_SYNC"); });
        if (pushes)
            self.measure([&] { return self.client.push(self.project, newGuid(), SNIPPET).code() == 0; });
    }
}

void measureLoad() {
    const test::TestServer server(bench::loadServerSettings());
    std::vector<Participant> all = gather(server);
    const auto start = std::chrono::steady_clock::now() + 1s;
    std::vector<std::jthread> threads;
    for (int index = 0; index < CLIENTS; ++index)
        threads.emplace_back(takePart, std::ref(all[size_t(index)]), index % CLIENTS_PER_PROJECT == 0,
                             start + index * 1000ms / CLIENTS);
    threads.clear();

    std::vector<double> samples;
    int errors = 0;
    for (const Participant& participant : all) {
        samples.insert(samples.end(), participant.samples.begin(), participant.samples.end());
        errors += participant.errors;
    }
    if (errors > 0)
        throw std::runtime_error(std::to_string(errors) + " requests failed under load");
    bench::report("server_p50_ms", bench::percentile(samples, 0.5));
    bench::report("server_p99_ms", bench::percentile(samples, 0.99), 50);
}

/// Puts old snippets before the only one of the only project, which would take minutes by pushing.
void lengthenHistory(const test::TestServer& server, int count) {
    server::Database database({}, server.dataDir());
    server::Connection db(database);
    db.change("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO snippets "
              "SELECT 1, i, 'old ' || i, 1, '', 0, '', 0, ?, ? FROM n",
              {count, SNIPPET.size(), SNIPPET.toUtf8()});
    db.change("UPDATE projects SET snippet_count = snippet_count + ?", {count});
}

/// Reports the time for a list, a heartbeat and a push together, and for the whole download.
void measureHistory(int snippets, const char* roundFigure, const char* downloadFigure) {
    const test::TestServer server;
    ApiClient client = newUser(server, "ada@example.org");
    const QString project = client.createProject();
    lengthenHistory(server, snippets - 1);
    if (downloadFigure)
        bench::report(downloadFigure, bench::medianMs(3, [&] { client.history(project); }));
    bench::report(roundFigure, bench::medianMs(51, [&] {
                      client.get(ApiPaths::GET_PROJECT_LIST, {{"state", "NORMAL"}}).data();
                      client.heartbeat(project, 0);
                      client.push(project, newGuid(), SNIPPET).data();
                  }));
}

/// The longest push of another user's while a project of 96 snippets of a megabyte each is duplicated, and the time
/// that the copy takes.
void measureDuplication() {
    constexpr int MEGABYTES = 96;
    const test::TestServer server;
    ApiClient ada = newUser(server, "ada@example.org");
    const QString project = ada.createProject();
    {
        server::Database database({}, server.dataDir());
        server::Connection db(database);
        db.change("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO snippets "
                  "SELECT 1, i, 'part ' || i, 1, '', 0, '', 0, 1048576, hex(randomblob(524288)) FROM n",
                  {MEGABYTES});
        db.change("UPDATE projects SET snippet_count = snippet_count + ?", {MEGABYTES});
    }
    ApiClient bob = newUser(server, "bob@example.org");
    const QString own = bob.createProject();
    std::atomic<bool> copying = true;
    double copyMs = 0;
    std::jthread copier([&] {
        copyMs = bench::elapsedMs([&] { ada.post(ApiPaths::DUPLICATE_PROJECT, {{"uuid", project}}).data(); });
        copying = false;
    });
    std::vector<double> pushes;
    while (copying)
        pushes.push_back(bench::elapsedMs([&] { bob.push(own, newGuid(), SNIPPET).data(); }));
    copier.join();
    bench::report("duplicate_ms", copyMs);
    bench::report("duplicate_push_max_ms", pushes.empty() ? 0 : std::ranges::max(pushes), 400);
}

ApiClient from(const test::TestServer& server, const QString& address) {
    ApiClient client(server.address());
    client.transfer().set(CURLOPT_INTERFACE, "host!" + address);
    return client;
}

/// The longest of three sign-ins of each of three bystanders at once, beside `guessers` who each keep a guess at a
/// made-up account under way, each from the next of `addresses` (250 of each /24): the owner with her session, a user
/// on an address seen before, and one on a new address each time.
double bystanderBesideGuessers(int guessers, int addresses) {
    test::TestServer server({{"accounts.password_hashing", "normal"}});
    ApiClient ada = newUser(server, "ada@example.org");
    ApiClient bob = from(server, "127.0.0.2");
    bob.registerAs("bob@example.org");
    bob.signIn("bob@example.org");
    ApiClient(server.address()).registerAs("cy@example.org");

    std::atomic_bool flooding = true;
    std::atomic_int sent = 0;
    std::vector<std::jthread> flood;
    for (int index = 0; index < guessers; ++index) {
        flood.emplace_back([&] {
            const auto end = std::chrono::steady_clock::now() + 60s;
            while (flooding && std::chrono::steady_clock::now() < end) {
                const int count = sent++;
                const int address = count % addresses;
                try {
                    from(server, QString("127.1.%1.%2").arg(address / 250).arg(address % 250 + 1))
                        .signIn(QString("nobody%1@example.org").arg(count), "guess");
                } catch (const std::exception&) {
                }
            }
        });
    }
    while (sent < guessers + guessers / 4)
        std::this_thread::sleep_for(10ms);
    std::atomic<double> longest = 0;
    std::vector<std::jthread> bystanders;
    for (int index = 0; index < 3; ++index) {
        bystanders.emplace_back([&, index] {
            for (int attempt = 0; attempt < 3; ++attempt) {
                ApiClient newcomer = from(server, "127.0.9." + QString::number(index * 3 + attempt + 1));
                ApiClient& client = index == 0 ? ada : index == 1 ? bob : newcomer;
                const double took = bench::elapsedMs([&] {
                    if (client
                            .signIn(index == 0   ? "ada@example.org"
                                    : index == 1 ? "bob@example.org"
                                                 : "cy@example.org")
                            .code() != 0)
                        throw std::runtime_error("a bystander's sign-in failed");
                });
                for (double was = longest; took > was && !longest.compare_exchange_weak(was, took);) {
                }
            }
        });
    }
    bystanders.clear();
    flooding = false;
    // The guesses under way are cut off rather than checked to the end.
    server.kill();
    flood.clear();
    return longest;
}

/// The longest of 50 sign-ins of 50 accounts at once from one address.
double signInsFromOneAddress() {
    test::TestServer server({{"accounts.password_hashing", "normal"},
                             {"accounts.parallel_registrations", "4"},
                             {"accounts.registrations_per_hour", "1000"}});
    constexpr int ACCOUNTS = 50;
    for (int index = 0; index < ACCOUNTS; ++index)
        ApiClient(server.address()).registerAs(QString("phone%1@example.org").arg(index));
    std::atomic<double> longest = 0;
    std::atomic_int failed = 0;
    std::vector<std::jthread> phones;
    for (int index = 0; index < ACCOUNTS; ++index) {
        phones.emplace_back([&, index] {
            const double took = bench::elapsedMs([&] {
                failed += from(server, "127.0.0.9").signIn(QString("phone%1@example.org").arg(index)).code() != 0;
            });
            for (double was = longest; took > was && !longest.compare_exchange_weak(was, took);) {
            }
        });
    }
    phones.clear();
    if (failed > 0)
        throw std::runtime_error(std::to_string(failed) + " sign-ins from one address failed");
    return longest;
}

void measurePasswordChecks() {
    bench::report("checks_bystander_beside_200_guessers_ms", bystanderBesideGuessers(200, 50'000), 2000);
    // As many at once as a few thousand connections allow.
    bench::report("checks_bystander_beside_10000_addresses_ms", bystanderBesideGuessers(2000, 10'000), 2000);
    bench::report("checks_50_accounts_from_one_address_ms", signInsFromOneAddress(), 2000);
}

/// Clients on shared projects, and as many again on projects of their own.
constexpr int SHARED_CLIENTS = 5000;
constexpr int OWN_CLIENTS = 10'000;
constexpr rlim_t LOAD_FILES = 4 * OWN_CLIENTS + 1024;

void reportLoad(const char* name, int clients, int clientsPerProject) {
    const bench::ServerLoadFigures figures = bench::measureServerLoad({clients, clientsPerProject});
    const std::string prefix = std::string("server_load_") + name;
    bench::report((prefix + "_p99_ms").c_str(), figures.heartbeatAndPushP99, 50);
    bench::report((prefix + "_heartbeat_p99_ms").c_str(), figures.heartbeatP99);
    bench::report((prefix + "_push_p99_ms").c_str(), figures.pushP99);
    bench::report((prefix + "_download_p99_ms").c_str(), figures.downloadP99);
    bench::report((prefix + "_p50_ms").c_str(), figures.medianOfAll);
    bench::report((prefix + "_needless_collab_syncs").c_str(), figures.needlessCollabSyncs);
    bench::report((prefix + "_failures").c_str(), figures.failures);
}

} // namespace

/// A user's sign-in and push of 100 kB, each on a new connection, alone and beside 20 addresses that keep 40 idle
/// connections each under a limit of 600 descriptors, which they would take all of.
void measureConnectionFlood() {
    test::TestServer server;
    server.setDescriptorLimit(600);
    server.restart();
    ApiClient bob(server.address());
    bob.transfer().set(CURLOPT_INTERFACE, "host!127.0.200.1");
    bob.registerAs("bob@example.org");
    bob.signIn("bob@example.org");
    const QString project = bob.createProject();
    bob.transfer().set(CURLOPT_FRESH_CONNECT, 1L);
    const QString text = "{\"t\":\"" + QString(100 * 1024, 'x') + "\"}";
    int turn = 0;
    const auto signInAndPush = [&] {
        bob.signIn("bob@example.org");
        bob.push(project, "pushed" + QString::number(++turn), text);
    };
    bench::report("server_sign_in_and_push_alone_ms", bench::medianMs(5, signInAndPush));

    QStringList addresses;
    for (int network = 1; network <= 20; ++network)
        addresses << "127.0." + QString::number(network) + ".1";
    std::atomic_bool stop = false;
    std::atomic_int open = 0;
    std::atomic_int closed = 0;
    auto attack = std::async(std::launch::async, test::holdIdleConnections, server.port(), addresses, 40,
                             std::cref(stop), std::ref(open), std::ref(closed));
    for (int wait = 0; wait < 300 && open < 300 && closed < 50; ++wait)
        std::this_thread::sleep_for(100ms);
    double beside = 0;
    try {
        beside = bench::medianMs(5, signInAndPush);
    } catch (const server::TransferError&) {
        beside = 1e6;
    }
    stop = true;
    attack.get();
    bench::report("server_sign_in_and_push_beside_idle_connections_ms", beside, 2000);
}

/// With "load SHARED OWN", only the load with those numbers of clients; with "duplicate", only the copy; with "checks",
/// only the password checks beside floods; with "connections", only the sign-ins beside idle connections.
int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    // Each client of the load holds up to two connections, and the server, which inherits the limit, as many again.
    // Above the hard limit where the process may raise it, and up to it elsewhere.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        const rlimit wanted{std::max(files.rlim_max, LOAD_FILES), std::max(files.rlim_max, LOAD_FILES)};
        files.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &wanted) != 0)
            setrlimit(RLIMIT_NOFILE, &files);
    }
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == "duplicate") {
        measureDuplication();
        return 0;
    }
    if (arguments.value(1) == "checks") {
        measurePasswordChecks();
        return 0;
    }
    if (arguments.value(1) == "connections") {
        measureConnectionFlood();
        return 0;
    }
    const bool isLoadOnly = arguments.value(1) == "load";
    if (!isLoadOnly) {
        measureLoad();
        measureHistory(10, "server_round_10_ms", nullptr);
        measureHistory(LONG_HISTORY, "server_round_100k_ms", "server_download_100k_ms");
        measureDuplication();
        measurePasswordChecks();
        measureConnectionFlood();
    }
    if (const int shared = isLoadOnly ? arguments.value(2).toInt() : SHARED_CLIENTS; shared > 0)
        reportLoad("shared", shared, 10);
    if (const int own = isLoadOnly ? arguments.value(3).toInt() : OWN_CLIENTS; own > 0)
        reportLoad("own", own, 1);
}
