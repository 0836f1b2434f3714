#include "HistoryChecks.h"
#include "OpenProjectTest.h"
#include "base/JsonText.h"
#include "model/snippet/SnippetGenerator.h"
#include "support/TestPostgres.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <gmock/gmock.h>

#include <iostream>
#include <set>

namespace lumetra::test {
namespace {

constexpr int STEPS = 300;
constexpr int SERVER_KILLS = 3;
/// Of requests, and of the replies to those that get through.
constexpr int DROPPED_PERCENT = 15;

enum class Storage { SQLite, PostgreSQL };

struct SeedRun {
    Storage storage;
    quint32 seed;
};

void PrintTo(const SeedRun& run, std::ostream* out) {
    *out << (run.storage == Storage::SQLite ? "SQLite" : "PostgreSQL") << " seed " << run.seed;
}

/// A few fixed runs on each database, among them those that once found a fault. LUMETRA_TEST_SEED runs
/// LUMETRA_TEST_SEEDS others (one unless set) on each from that seed on, as in LUMETRA_TEST_SEED=1000
/// LUMETRA_TEST_SEEDS=200.
std::vector<SeedRun> runs() {
    std::vector<quint32> sqlite{1, 2, 3};
    std::vector<quint32> postgres{1, 2};
    if (qEnvironmentVariableIsSet("LUMETRA_TEST_SEED")) {
        const auto first = quint32(qEnvironmentVariableIntValue("LUMETRA_TEST_SEED"));
        const int count =
            qEnvironmentVariableIsSet("LUMETRA_TEST_SEEDS") ? qEnvironmentVariableIntValue("LUMETRA_TEST_SEEDS") : 1;
        sqlite.resize(size_t(std::max(count, 1)));
        std::iota(sqlite.begin(), sqlite.end(), first);
        postgres = sqlite;
    }
    std::vector<SeedRun> all;
    for (const quint32 seed : sqlite)
        all.push_back({Storage::SQLite, seed});
    for (const quint32 seed : postgres)
        all.push_back({Storage::PostgreSQL, seed});
    return all;
}

QStringList textsOf(const json::value& list) {
    QStringList texts;
    for (const json::value& text : list.as_array())
        texts << toQString(text.as_string());
    return texts;
}

/// What `list` has and `other` lacks.
QStringList without(const QStringList& list, const QStringList& other) {
    const QSet<QString> excluded(other.begin(), other.end());
    QStringList rest;
    std::ranges::copy_if(list, std::back_inserter(rest), [&](const QString& item) { return !excluded.contains(item); });
    return rest;
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

/// One line for each stored edit: its uuid, its server stamp and its text.
QStringList linesOf(const json::value& history) {
    QStringList lines;
    for (const json::value& record : history.as_array())
        lines << toQString(record.at(0).as_string()) + ' ' + QString::number(record.at(1).to_number<qint64>()) + ' ' +
                     toQString(record.at(2).as_string());
    return lines;
}

/// Nothing when the lists are equal; otherwise where they first differ, shortened.
std::string firstDifference(const QStringList& actual, const QStringList& expected) {
    const qsizetype common = std::min(actual.size(), expected.size());
    qsizetype index = 0;
    while (index < common && actual[index] == expected[index])
        ++index;
    if (index == common && actual.size() == expected.size())
        return {};
    return QString("at %1 of %2 and %3: %4 instead of %5")
        .arg(index)
        .arg(actual.size())
        .arg(expected.size())
        .arg(actual.value(index, "nothing").left(300), expected.value(index, "nothing").left(300))
        .toStdString();
}

/// Three devices of two users play the real tools of both editors on one project, while the line loses requests and
/// replies, their clocks are hours apart, sessions run out within seconds and the server is killed and started again:
/// while a push passes, between the commit of one and its reply, and while pages are downloaded. On PostgreSQL a second
/// server on the same database takes every other request, and stays up.
class Convergence : public testing::TestWithParam<SeedRun> {
protected:
    enum class Kill { WhilePushing, AfterCommit, WhileDownloading };

    void SetUp() override {
        if (postgres) {
            standby.emplace(serverSettings());
            proxy.addServer(standby->address());
        }
        signUp("Ada");
        project = createProject();
        shareProject(project, registerAccount("Bob"), AccessControll::EDITOR);
    }

    void TearDown() override {
        if (HasFailure())
            dump();
    }

    /// The folder for what a failed run leaves to be studied: LUMETRA_CONVERGENCE_DUMPS, or else the test's temporary
    /// one.
    QString dumpFolder() const {
        const QString root = qEnvironmentVariableIsSet("LUMETRA_CONVERGENCE_DUMPS")
                                 ? qEnvironmentVariable("LUMETRA_CONVERGENCE_DUMPS")
                                 : QString::fromStdString(testing::TempDir()) + "convergence";
        return QString("%1/%2-seed-%3").arg(root, run.storage == Storage::SQLite ? "sqlite" : "postgresql").arg(seed);
    }

    /// Writes the server's history in its order, one edit a line as uuid, stamp and text, and for each device and
    /// the fresh load its history, its elements' states, its parts, its errors, and for each device its own edits
    /// with the states that it made them in and the gestures that it played, so that a failure can be replayed.
    void dump() {
        const QString folder = dumpFolder();
        QDir().mkpath(folder);
        const auto write = [&](const QString& name, const QByteArray& text) {
            QFile file(folder + '/' + name);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(text + '\n');
        };
        const auto writeOf = [&](const QString& name, const std::function<json::value()>& take) {
            try {
                const json::value value = take();
                write(name, value.is_string() ? toQString(value.as_string()).toUtf8()
                                              : QByteArray::fromStdString(JsonText::print(value)));
            } catch (const std::exception& error) {
                write(name, QByteArray("not to be had: ") + error.what());
            }
        };
        proxy.heal();
        writeOf("history.txt", [&] {
            if (!server.isRunning())
                server.restart();
            QStringList lines;
            for (const SnippetRecord& record : resultOf(SnippetGetNetworkDataSource::get, project.uuid, 0, QString()))
                lines << record.uuid + ' ' + QString::number(record.createdMillis) + ' ' + record.snippet;
            return toJsonString(lines.join('\n'));
        });
        const auto writeDevice = [&](ClientProcess& device, const QString& name, bool ownEdits) {
            writeOf(name + "-history.txt", [&] { return toJsonString(linesOf(device.call("history")).join('\n')); });
            writeOf(name + "-states.json", [&] { return device.call("states"); });
            writeOf(name + "-parts.json", [&] { return device.call("parts"); });
            writeOf(name + "-errors.json", [&] { return device.call("errors"); });
            writeOf(name + "-faults.json", [&] { return device.call("faults"); });
            if (!ownEdits)
                return;
            writeOf(name + "-own.json", [&] { return device.call("own"); });
            writeOf(name + "-edits.json", [&] { return device.call("edits"); });
            writeOf(name + "-steps.txt", [&] { return device.call("steps"); });
        };
        for (ClientProcess& device : devices)
            writeDevice(device, "device-" + QString::number(&device - &devices.front()), true);
        // A run that failed before its end has no fresh load yet.
        try {
            if (!fresh)
                fresh.emplace(server.address(), "Ada", project.uuid,
                              ClientProcess::Options{.program = "gesture-client"});
        } catch (const std::exception& error) {
            write("fresh-states.json", QByteArray("not to be had: ") + error.what());
        }
        if (fresh)
            writeDevice(*fresh, "fresh", false);
        ADD_FAILURE() << "the history, the boards and the devices' edits are in " << folder.toStdString();
    }

    /// Short sessions, so that the devices sign in again by themselves, over and over.
    TestServer::Settings serverSettings() const {
        TestServer::Settings settings{{"accounts.session_seconds", "1"}};
        if (postgres)
            settings["server.database"] = postgres->url();
        return settings;
    }

    /// Hours apart, and never that of this process.
    QString clockOffset() {
        const int hours = 1 + int(random.bounded(14u));
        return QString("%1%2h").arg(random.bounded(2u) ? '+' : '-').arg(hours);
    }

    void startDevices() {
        const std::array users{"Ada", "Bob", "Bob"};
        for (const char* user : users) {
            const QString offset = clockOffset();
            ClientProcess& device =
                devices.emplace_back(proxy.url(), user, project.uuid,
                                     ClientProcess::Options{.clockOffset = offset, .program = "gesture-client"});
            const qint64 skew = device.call("clock").to_number<qint64>() - QDateTime::currentMSecsSinceEpoch();
            const qint64 hours = offset.mid(0, offset.size() - 1).toLongLong();
            ASSERT_NEAR(double(skew), double(hours * 3'600'000), 60'000.0)
                << "the clock offset " << offset.toStdString();
            device.call("startGestures", random.generate());
            device.startHeartbeat();
        }
    }

    /// A kill that is due waits for a request of its kind to the first server. One that strikes after a commit lets
    /// the server take the edit in and dies before its reply reaches the device. The first kill is of that kind, the
    /// next one strikes during a download, and the rest are of any kind.
    void loseSomeExchanges() {
        proxy.setChooser(
            [this, faults = QRandomGenerator(random.generate())](const FaultProxy::Exchange& exchange) mutable {
                if (killDue && exchange.server == 0 && !killPending && server.isRunning()) {
                    const Kill kind = proofs.empty()       ? Kill::AfterCommit
                                      : downloadKills == 0 ? Kill::WhileDownloading
                                                           : Kill(faults.bounded(3));
                    const bool pushes = exchange.path.endsWith(ApiPaths::PUSH_ACTION);
                    if (kind == Kill::AfterCommit && pushes) {
                        killDue = false;
                        killPending = true;
                        killAfterReplyTo = exchange.parameter("snippetUuid");
                        return Fault::DropReply;
                    }
                    if ((kind == Kill::WhilePushing && pushes) ||
                        (kind == Kill::WhileDownloading && exchange.path.endsWith(ApiPaths::GET_ACTIONS_PAGE))) {
                        killDue = false;
                        killPending = true;
                        downloadKills += kind == Kill::WhileDownloading;
                        QTimer::singleShot(faults.bounded(15), &proxy, [this] {
                            server.kill();
                            killPending = false;
                        });
                    }
                }
                if (faults.bounded(100) < DROPPED_PERCENT)
                    return Fault::DropRequest;
                return faults.bounded(100) < DROPPED_PERCENT ? Fault::DropReply : Fault::None;
            });
        proxy.setReplyWatcher([this](const FaultProxy::Exchange& exchange) {
            if (!killPending || killAfterReplyTo.isEmpty() || exchange.parameter("snippetUuid") != killAfterReplyTo)
                return;
            server.kill();
            // The reply names the edit as the newest of the history only when this push appended it.
            if (exchange.reply->contains(killAfterReplyTo.toUtf8()))
                proofs << killAfterReplyTo;
            killAfterReplyTo.clear();
            killPending = false;
        });
    }

    /// A dead server comes back on the same data after a while, and sometimes with its clock hours off. Not where
    /// two servers share the database: sessions run out by the clock of the server that checks them.
    void restartWhenDue(int step) {
        if (server.isRunning())
            return;
        if (restartAt < 0)
            restartAt = step + int(random.bounded(10u));
        if (step >= restartAt) {
            server.setClockOffset(random.bounded(2u) && !standby ? clockOffset() : QString());
            server.restart();
            restartAt = -1;
        }
    }

    /// Each device plays, or beats and checks its replay, at random.
    void play() {
        std::set<int> kills;
        while (kills.size() < SERVER_KILLS)
            kills.insert(5 + int(random.bounded(quint32(STEPS - 15))));
        for (int step = 0; step < STEPS && !HasFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            killDue = killDue || kills.contains(step);
            restartWhenDue(step);
            ClientProcess& device = devices[random.bounded(3u)];
            if (random.bounded(4u) > 0) {
                device.call("play", 1 + random.bounded(3));
            } else {
                // Checked at once, since a later download could rebuild the board and hide the fault, and in one
                // command, since the device takes in downloads between two: the replay would follow a longer history.
                device.beat();
                const json::value check = device.call("replay");
                ASSERT_EQ(toQString(check.at("replayed").as_string()), toQString(check.at("shown").as_string()))
                    << device.call("steps").as_string();
            }
        }
        // A kill that is still due, or of a kind that no request met during the run, strikes now: at an edit's push,
        // or at a download, of which a re-sync makes at least one.
        for (size_t attempt = 0; (killDue || proofs.empty() || downloadKills == 0) && attempt < 10; ++attempt) {
            killDue = true;
            std::ignore = waitUntil([this] { return !killPending; });
            restartAt = 0;
            restartWhenDue(STEPS);
            devices[attempt % devices.size()].call("play", 1);
            devices[attempt % devices.size()].pull();
        }
        // A push whose reply was to be followed by a kill may not have reached the server.
        std::ignore = waitUntil([this] { return !killPending; });
        killPending = false;
        if (std::exchange(killDue, false))
            server.kill();
        restartAt = 0;
        restartWhenDue(STEPS);
    }

    /// The server's history in its order, as the devices should hold it.
    std::vector<SnippetRecord> serverHistory() const {
        std::vector<SnippetRecord> records = resultOf(SnippetGetNetworkDataSource::get, project.uuid, 0, QString());
        const SyncInfoV2 info = resultOf(SyncInfoV2NetworkDataSource::get, project.uuid);
        EXPECT_EQ(info.commitCount, std::ssize(records));
        for (size_t index = 1; index < records.size(); ++index)
            EXPECT_LT(records[index - 1].createdMillis, records[index].createdMillis) << "stamps that do not rise";
        if (!records.empty()) {
            EXPECT_EQ(info.lastCommitId, records.back().uuid);
            EXPECT_EQ(info.lastCommitMillis, records.back().createdMillis);
        }
        return records;
    }

    /// Each of a fresh load's errors comes from a race: an edit of an element that another device had removed.
    void expectOnlyRacedErrors(const QStringList& errors, const std::vector<StoredEdit>& history) {
        static const QRegularExpression uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
        for (const QString& error : errors) {
            const QString element = uuid.match(error).captured();
            std::set<int> authors;
            bool removed = false;
            for (const StoredEdit& edit : history) {
                if (!element.isEmpty() && edit.names(element))
                    authors.insert(edit.author);
                removed = removed || (!element.isEmpty() && edit.mayRemove(element));
            }
            EXPECT_TRUE(authors.size() >= 2 && removed) << "an error of one device alone: " << error.toStdString();
        }
    }

    /// Each device's own last state of every element that it edited is on the final board (see `expectOwnLastStates`
    /// of the history).
    void expectOwnLastStates(const json::object& board, const std::vector<StoredEdit>& history) {
        std::vector<json::value> own;
        for (ClientProcess& device : devices)
            own.push_back(device.call("own"));
        test::expectOwnLastStates(board, history, own, checkedStates);
    }

    /// On every device, the members of every part keep their places relative to one another (see `partsComeApart`).
    void expectWholeParts(const std::vector<StoredEdit>& history) {
        MadeStates made;
        for (ClientProcess& device : devices) {
            const json::value own = device.call("own");
            for (const json::value& edit : own.as_array())
                made[toQString(edit.at("uuid").as_string())] = edit.at("states").as_object();
        }
        for (ClientProcess& device : devices) {
            SCOPED_TRACE("device " + std::to_string(&device - &devices.front()));
            EXPECT_EQ(partsComeApart(history, made, device.call("states").as_object(), device.call("parts").as_object(),
                                     checkedParts),
                      QStringList());
        }
    }

    /// Every wire ends on the pins that it names, none names a pin of a part that is gone, and no part is empty.
    static void expectWholeSheet(ClientProcess& device) {
        EXPECT_THAT(device.call("faults").as_array(), testing::IsEmpty()) << device.call("steps").as_string();
    }

    const SeedRun run = GetParam();
    const quint32 seed = run.seed;
    QRandomGenerator random{seed};
    const std::unique_ptr<TestPostgres> postgres =
        run.storage == Storage::PostgreSQL ? std::make_unique<TestPostgres>() : nullptr;
    /// The one that is killed.
    TestServer server{serverSettings()};
    std::optional<TestServer> standby;
    FaultProxy proxy{server.address()};
    /// Makes the project and reads the server's history, past the proxy.
    HeadlessClient client{server.address()};
    ProjectMeta project;
    std::deque<ClientProcess> devices;
    /// A load of the final history from nothing.
    std::optional<ClientProcess> fresh;
    bool killDue = false;
    bool killPending = false;
    QString killAfterReplyTo;
    /// The edits that a server appended and then died before the device heard of it.
    QStringList proofs;
    int downloadKills = 0;
    /// Of elements on the final board that a device edited last.
    int checkedStates = 0;
    /// Of parts whose places were compared, on the board or on the sheet of a device.
    int checkedParts = 0;
    int restartAt = -1;
};

TEST_P(Convergence, ThreeDevicesEndWithTheHistoryAndTheBoardOfAFreshLoad) {
    SCOPED_TRACE("LUMETRA_TEST_SEED=" + std::to_string(seed));
    ASSERT_NO_FATAL_FAILURE(startDevices());
    const int signInsBefore = proxy.count(ApiPaths::LOGIN);
    loseSomeExchanges();
    ASSERT_NO_FATAL_FAILURE(play());

    proxy.heal();
    QStringList made;
    std::map<QString, int> authors;
    for (ClientProcess& device : devices) {
        device.beat();
        device.waitUntilSent();
        const json::value edits = device.call("edits");
        EXPECT_EQ(textsOf(edits.at("dropped")), QStringList());
        for (const QString& uuid : textsOf(edits.at("made")))
            authors[uuid] = int(&device - &devices.front());
        made += textsOf(edits.at("made"));
    }
    EXPECT_GT(made.size(), STEPS / 2);
    EXPECT_GT(proxy.count(ApiPaths::LOGIN), signInsBefore) << "no session ran out";
    EXPECT_FALSE(proofs.isEmpty()) << "no kill fell between a commit and its reply";
    EXPECT_GT(downloadKills, 0) << "no kill fell during a download";

    const std::vector<SnippetRecord> records = serverHistory();
    QStringList stored;
    QStringList lines;
    std::vector<StoredEdit> history;
    for (const SnippetRecord& record : records) {
        lines << record.uuid + ' ' + QString::number(record.createdMillis) + ' ' + record.snippet;
        if (record.initialObject)
            continue;
        stored << record.uuid;
        history.push_back({record.uuid, authors.contains(record.uuid) ? authors[record.uuid] : -1,
                           SnippetGenerator::decodeSnippet(record.snippet).value_or(SnippetPartials()),
                           record.snippet});
    }
    EXPECT_EQ(QSet(stored.begin(), stored.end()).size(), stored.size()) << "an edit is stored twice";
    EXPECT_EQ(without(made, stored), QStringList()) << "lost edits";
    EXPECT_EQ(without(stored, made), QStringList()) << "edits that no device made";
    EXPECT_EQ(without(proofs, stored), QStringList()) << "edits that a server took in before it died";

    ClientProcess& fresh =
        this->fresh.emplace(server.address(), "Ada", project.uuid, ClientProcess::Options{.program = "gesture-client"});
    const QString expected = fresh.board();
    const QStringList errors = sorted(textsOf(fresh.call("errors")));
    expectOnlyRacedErrors(errors, history);
    expectWholeSheet(fresh);
    for (ClientProcess& device : devices) {
        SCOPED_TRACE("device " + std::to_string(&device - &devices.front()));
        device.pull();
        EXPECT_EQ(firstDifference(linesOf(device.call("history")), lines), "");
        EXPECT_EQ(device.board(), expected);
        expectWholeSheet(device);
        EXPECT_EQ(sorted(textsOf(device.call("errors"))), errors);
        device.rebuild();
        EXPECT_EQ(device.board(), expected);
    }
    expectOwnLastStates(fresh.call("states").as_object(), history);
    expectWholeParts(history);
    if (qEnvironmentVariableIsSet("LUMETRA_CONVERGENCE_FIGURES"))
        std::cerr << "figures: " << checkedStates << " states, " << checkedParts << " parts, " << errors.size()
                  << " errors, " << proofs.size() << " kills after a commit, " << downloadKills << " during downloads, "
                  << history.size() << " edits\n";
}

INSTANTIATE_TEST_SUITE_P(Seed, Convergence, testing::ValuesIn(runs()));

// ctest may still hold the names of a longer list of seeds.
TEST(ConvergenceSeeds, ANameBeyondThePresentSeedsFails) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QString("--gtest_filter=Seed/Convergence.*/%1").arg(runs().size())});
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_THAT(process.readAllStandardError().toStdString(), testing::HasSubstr("No test is named by the filter"));
}

} // namespace
} // namespace lumetra::test
