#include "OpenProjectTest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

#include <set>

namespace lumetra::test {
namespace {

constexpr int STEPS = 300;
constexpr int SERVER_KILLS = 3;
/// Of requests, and of the replies to those that get through.
constexpr int DROPPED_PERCENT = 15;

/// A few fixed runs, among them those that once found a fault. LUMETRA_TEST_SEED runs LUMETRA_TEST_SEEDS others (one
/// unless set) from that seed on, as in LUMETRA_TEST_SEED=1000 LUMETRA_TEST_SEEDS=200.
std::vector<quint32> seeds() {
    if (!qEnvironmentVariableIsSet("LUMETRA_TEST_SEED"))
        return {1, 2, 3};
    const auto first = quint32(qEnvironmentVariableIntValue("LUMETRA_TEST_SEED"));
    const int count =
        qEnvironmentVariableIsSet("LUMETRA_TEST_SEEDS") ? qEnvironmentVariableIntValue("LUMETRA_TEST_SEEDS") : 1;
    std::vector<quint32> runs(size_t(std::max(count, 1)));
    std::iota(runs.begin(), runs.end(), first);
    return runs;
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

/// Three devices of two users play the real tools of both editors on one project, while the line loses requests and
/// replies, their clocks are hours apart, sessions run out within seconds and the server is killed and started again.
class Convergence : public testing::TestWithParam<quint32> {
protected:
    void SetUp() override {
        signUp("Ada");
        project = createProject();
        shareProject(project, registerAccount("Bob"), AccessControll::EDITOR);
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

    /// Besides, a kill that is due strikes while a push passes, just before or after the server takes the edit in.
    void loseSomeExchanges() {
        proxy.setChooser(
            [this, faults = QRandomGenerator(random.generate())](const FaultProxy::Exchange& exchange) mutable {
                if (killDue && exchange.path.endsWith(ApiPaths::PUSH_ACTION)) {
                    killDue = false;
                    killPending = true;
                    QTimer::singleShot(faults.bounded(15), &proxy, [this] {
                        server.kill();
                        killPending = false;
                    });
                }
                if (faults.bounded(100) < DROPPED_PERCENT)
                    return Fault::DropRequest;
                return faults.bounded(100) < DROPPED_PERCENT ? Fault::DropReply : Fault::None;
            });
    }

    /// A dead server comes back on the same data after a while, and sometimes with its clock hours off.
    void restartWhenDue(int step) {
        if (server.isRunning())
            return;
        if (restartAt < 0)
            restartAt = step + int(random.bounded(10u));
        if (step >= restartAt) {
            server.setClockOffset(random.bounded(2u) ? clockOffset() : QString());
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
        if (std::exchange(killDue, false))
            server.kill();
        ASSERT_TRUE(waitUntil([this] { return !killPending; }));
        restartAt = 0;
        restartWhenDue(STEPS);
    }

    const quint32 seed = GetParam();
    QRandomGenerator random{seed};
    /// Short sessions, so that the devices sign in again by themselves, over and over.
    TestServer server{{{"accounts.session_seconds", "1"}}};
    FaultProxy proxy{server.address()};
    /// Makes the project and reads the server's history, past the proxy.
    HeadlessClient client{server.address()};
    ProjectMeta project;
    std::deque<ClientProcess> devices;
    bool killDue = false;
    bool killPending = false;
    int restartAt = -1;
};

TEST_P(Convergence, ThreeDevicesEndWithTheBoardOfAFreshLoadAndEveryEditStoredOnce) {
    SCOPED_TRACE("LUMETRA_TEST_SEED=" + std::to_string(seed));
    ASSERT_NO_FATAL_FAILURE(startDevices());
    const int signInsBefore = proxy.count(ApiPaths::LOGIN);
    loseSomeExchanges();
    ASSERT_NO_FATAL_FAILURE(play());

    proxy.heal();
    QStringList made;
    for (ClientProcess& device : devices) {
        device.beat();
        device.waitUntilSent();
        const json::value edits = device.call("edits");
        EXPECT_EQ(textsOf(edits.at("dropped")), QStringList());
        made += textsOf(edits.at("made"));
    }
    EXPECT_GT(made.size(), STEPS / 2);
    EXPECT_GT(proxy.count(ApiPaths::LOGIN), signInsBefore) << "no session ran out";

    const QStringList stored = storedEditsOf(project.uuid);
    EXPECT_EQ(QSet(stored.begin(), stored.end()).size(), stored.size()) << "an edit is stored twice";
    EXPECT_EQ(without(made, stored), QStringList()) << "lost edits";
    EXPECT_EQ(without(stored, made), QStringList()) << "edits that no device made";

    const QString expected = ClientProcess(server.address(), "Ada", project.uuid).board();
    for (ClientProcess& device : devices) {
        device.pull();
        EXPECT_EQ(device.board(), expected);
        device.rebuild();
        EXPECT_EQ(device.board(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, Convergence, testing::ValuesIn(seeds()));

// ctest may still hold the names of a longer list of seeds.
TEST(ConvergenceSeeds, ANameBeyondThePresentSeedsFails) {
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(),
              {QString("--gtest_filter=Seed/Convergence.*/%1").arg(seeds().size())});
    ASSERT_TRUE(run.waitForFinished());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_THAT(run.readAllStandardError().toStdString(), testing::HasSubstr("No test is named by the filter"));
}

} // namespace
} // namespace lumetra::test
