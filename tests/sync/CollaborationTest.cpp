/*
 * Puts two or three clients on one shared project and checks that they end with the same board,
 * see each other online and react properly to heartbeat replies. `client` runs in the test itself,
 * while each `ClientProcess` is driven by calls. Traffic that a test counts, delays, fakes or
 * loses goes through `proxy`; a client given `server.address()` bypasses it. An edit is committed,
 * `waitUntilSent` lets it leave its device, and `beat` or `pull` brings it to the others, so
 * assertions on a board come after both.
 */
#include "OpenProjectTest.h"
#include "model/elements/Track.h"
#include "support/Wait.h"
#include "sync/OnlineItem.h"
#include "sync/PcbNetworkManager.h"

#include <QRandomGenerator>

namespace lumetra::test {
namespace {

class Collaboration : public OpenProjectTest {
protected:
    void SetUp() override {
        // The base comes first because `project` has to exist before it can be shared.
        OpenProjectTest::SetUp();
        shareProject(project, registerAccount("Bob"), AccessControll::EDITOR);
    }

    // Needs at least one heartbeat to have passed the proxy, and the last one to have been
    // answered.
    QByteArray lastHeartbeatReply() const { return proxy.exchanges(ApiPaths::HEARTBEAT).back().reply.value(); }
};

TEST_F(Collaboration, ClientsInDistantTimeZonesSeeEachOthersPadsAndThenRest) {
    // POSIX zone strings count the offset westwards, so `-14` means UTC+14 and `8` means UTC-8:
    // the two local clocks are 22 hours apart.
    ClientProcess east(proxy.url(), "Ada", project.uuid, {.timeZone = "<+14>-14"});
    ClientProcess west(proxy.url(), "Bob", project.uuid, {.timeZone = "<-08>8"});
    const ElementPtr eastPad = newPad({1, 1});
    const ElementPtr westPad = newPad({2, 2});
    east.commit({creationOf(*eastPad)});
    // Waiting here fixes the order of the pushes, so that index 0 below is Ada's and index 1
    // Bob's.
    east.waitUntilSent();
    west.commit({creationOf(*westPad)});
    west.waitUntilSent();
    const auto pushes = proxy.exchanges(ApiPaths::PUSH_ACTION);
    EXPECT_TRUE(pushes.at(0).parameter("createdClient").endsWith("+1400"));
    EXPECT_TRUE(pushes.at(1).parameter("createdClient").endsWith("-0800"));

    east.beat();
    west.beat();
    EXPECT_TRUE(east.board().contains(westPad->uuid));
    EXPECT_TRUE(west.board().contains(eastPad->uuid));
    EXPECT_EQ(east.board(), west.board());

    // Presence may take a beat to settle; the project must not.
    int quietBeats = 0;
    EXPECT_TRUE(waitUntil([&] {
        for (ClientProcess* device : {&east, &west}) {
            device->beat();
            EXPECT_FALSE(lastHeartbeatReply().contains("PROJECT_SYNC"));
            // Counts quiet replies in a row over both devices. If east's reply resets it and
            // west's is quiet, the rounds end at 1, 3, 5 and 7, so the test is for at least 6 and
            // not for exactly 6.
            quietBeats = lastHeartbeatReply() == "[NONE]" ? quietBeats + 1 : 0;
        }
        return quietBeats >= 6 || HasFailure();
    }));
}

TEST_F(Collaboration, OfTwoWidthsForOneTrackTheOneStoredLastHolds) {
    const ElementPtr track = newTrack({{0, 0}, {9, 0}});
    commitEdit({creationOf(*track)});
    client.waitUntilSent();
    // Bob connects past the proxy, so the hold can only catch Ada's push.
    ClientProcess bob(server.address(), "Bob", project.uuid);

    // Set only after the track's creation has been sent, or the hold would catch that push
    // instead.
    proxy.inject(Fault::HoldRequest, ApiPaths::PUSH_ACTION, 1);
    commitEdit({changeOf(*track, {{"width", 2}})});
    bob.commit({changeOf(*track, {{"width", 3}})});
    bob.waitUntilSent();
    // Ada's push is still held after Bob's has gone out, so the server stores width 3 first and 2
    // last, although Ada made her edit earlier.
    ASSERT_TRUE(waitUntil([&] { return proxy.heldCount() == 1; }));
    proxy.release();
    client.waitUntilSent();
    client.beat();
    bob.beat();

    EXPECT_EQ(client.model.store.FindElementByUuid(track->uuid)->as<Track>()->width, 2);
    EXPECT_EQ(bob.board(), describeBoard());
    EXPECT_EQ(freshLoad(), describeBoard());
}

TEST_F(Collaboration, TheOnlineListHasThisDeviceFirstAndThenTheOthers) {
    ClientProcess bob(server.address(), "Bob", project.uuid);
    bob.startHeartbeat();
    client.sync.network.Reinitialize();
    std::vector<OnlineItem> items;
    // The comma expression refreshes `items` on each try and leaves the last list for the checks
    // below.
    ASSERT_TRUE(waitUntil([&] { return items = OnlineItem::buildList(), items.size() > 1; }));

    // The wait also ends on three or more entries; this rejects them and guards the indexing.
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].getItemText().startsWith("(You) Ada ["));
    EXPECT_EQ(items[0].access, AccessControll::OWNER);
    EXPECT_TRUE(items[1].getItemText().startsWith("Bob ["));
    EXPECT_EQ(items[1].access, AccessControll::EDITOR);
}

/// Ada and Bob sign in on the same device.
class OneDevice : public Collaboration {
protected:
    void SetUp() override {
        // Set before the base fixtures run, so that their whole setup already uses this id.
        client.sync.net.identity.deviceId = "one-desk";
        Collaboration::SetUp();
    }
};

TEST_F(OneDevice, TwoAccountsSeeEachOther) {
    ClientProcess bob(server.address(), "Bob", project.uuid, {.deviceId = "one-desk"});
    bob.startHeartbeat();
    client.sync.network.Reinitialize();
    std::vector<OnlineItem> items;
    ASSERT_TRUE(waitUntil([&] { return items = OnlineItem::buildList(), items.size() > 1; }));
    // The wait stops at the first list of two, so a second entry for Ada that arrives later would
    // go unnoticed without this pause.
    runEventsFor(std::chrono::milliseconds(1500));
    items = OnlineItem::buildList();
    ASSERT_EQ(items.size(), 2) << "and Ada only once";
    EXPECT_TRUE(items[0].isYou);
    EXPECT_TRUE(items[1].getItemText().startsWith("Bob ["));
}

TEST_F(Collaboration, TheHeartbeatActsOnlyOnAnAnswerThatItUnderstands) {
    const PcbNetworkManager& network = client.sync.network;
    ConnectivityWatcher& watcher = client.sync.network.watcher();
    const auto beatAnsweredWith = [&](const QByteArray& answer) {
        proxy.answer(ApiPaths::HEARTBEAT, 200, answer, 1);
        // Read before the beat is triggered, or the wait could miss the increase.
        const int sent = proxy.count(ApiPaths::HEARTBEAT);
        watcher.checkConnectivity();
        EXPECT_TRUE(waitUntil([&] { return proxy.count(ApiPaths::HEARTBEAT) > sent; }));
        // The count only shows that the request reached the proxy; the client still needs time to
        // handle the answer.
        runEventsFor(std::chrono::milliseconds(200));
    };
    const int pageInfos = proxy.count(ApiPaths::GET_ACTIONS_PAGE_INFO);

    // An empty list, a known word beside an unknown one, and a list without brackets. Two of them
    // contain PROJECT_SYNC, yet none may start a sync.
    for (const QByteArray answer : {"[]", "[PROJECT_SYNC, LATER]", "PROJECT_SYNC,,COLLAB_SYNC"}) {
        beatAnsweredWith(answer);
        EXPECT_FALSE(network.isOnline()) << answer.toStdString();
    }
    EXPECT_EQ(proxy.count(ApiPaths::GET_ACTIONS_PAGE_INFO), pageInfos);
    EXPECT_EQ(proxy.count(ApiPaths::WHO_IS_ONLINE), 0);

    // Lower case and a stray space are accepted, and both words take effect: one online query and
    // one sync.
    beatAnsweredWith("[PROJECT_SYNC, collab_sync ]");
    EXPECT_TRUE(network.isOnline());
    EXPECT_TRUE(waitUntil([&] { return proxy.count(ApiPaths::WHO_IS_ONLINE) == 1; }));
    EXPECT_TRUE(waitUntil([&] { return !projects.isSyncInProgress(); }));
    EXPECT_EQ(proxy.count(ApiPaths::GET_ACTIONS_PAGE_INFO), pageInfos + 1);

    proxy.inject(Fault::DropRequest);
    const int sent = proxy.count(ApiPaths::HEARTBEAT);
    watcher.checkConnectivity();
    EXPECT_TRUE(waitUntil([&] { return !network.isOnline(); }));
    EXPECT_GT(proxy.count("login"), 0) << "Offline only after a silent sign-in has failed too";
    EXPECT_GT(proxy.count(ApiPaths::HEARTBEAT), sent);
}

/// LUMETRA_TEST_SEED chooses another run.
TEST_F(Collaboration, ThreeClientsEditingAtRandomOverABadLineEndWithTheBoardOfAFreshLoad) {
    // An unset variable reads as 0, so the default run is repeatable too.
    const quint32 seed = quint32(qEnvironmentVariableIntValue("LUMETRA_TEST_SEED"));
    SCOPED_TRACE("seed " + std::to_string(seed));
    QRandomGenerator random(seed);
    std::deque<ClientProcess> devices;
    for (const char* user : {"Ada", "Bob", "Bob"})
        devices.emplace_back(proxy.url(), user, project.uuid);

    // The faults have their own generator: the number of requests depends on timing, and sharing
    // `random` would let it change the sequence of edits.
    proxy.setChooser([faults = QRandomGenerator(seed)](const FaultProxy::Exchange&) mutable {
        constexpr std::array FAULTS{Fault::DropRequest, Fault::DropReply, Fault::HoldRequest, Fault::HoldReply};
        // Draws 0 to 3 pick a fault and 4 to 11 none, so about one exchange in three is disturbed:
        // 2 gives HoldRequest, 7 gives None.
        const size_t draw = faults.bounded(12u);
        return draw < FAULTS.size() ? FAULTS[draw] : Fault::None;
    });
    QTimer releases;
    releases.callOnTimeout(&proxy, &FaultProxy::release);
    // Frees held exchanges every 20 ms, so that they arrive late and out of order instead of
    // never.
    releases.start(20);

    qsizetype editCount = 0;
    for (int step = 0; step < 400; ++step) {
        ClientProcess& device = devices[random.bounded(3u)];
        if (random.bounded(3) == 0) {
            // Checked at once, since a later conflict would rebuild the board and hide the fault.
            device.beat();
            const QString board = device.board();
            device.rebuild();
            ASSERT_EQ(device.board(), board) << "step " << step;
        } else if (device.call("randomEdit", random.generate()) != "nothing to undo") {
            // An undo with nothing to take back stores no edit, so it must not count towards the
            // total compared with the server's.
            ++editCount;
        }
    }

    proxy.heal();
    for (ClientProcess& device : devices) {
        device.startHeartbeat();
        device.waitUntilSent();
    }
    // A lost edit would make the stored number too small, and one stored again after a dropped
    // reply too large.
    EXPECT_EQ(storedEdits().size(), editCount);
    // Loaded only after every device has sent its edits, or the expected board would lack some.
    const QString expected = freshLoad();
    for (ClientProcess& device : devices) {
        device.pull();
        EXPECT_EQ(device.board(), expected);
    }
}

} // namespace
} // namespace lumetra::test
