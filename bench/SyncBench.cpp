// How long the reference board takes to open from a local server, how soon a collaborator's edit shows, and what it
// costs to keep a queue of edits on disk.

#include "Figures.h"
#include "support/ClientProcess.h"
#include "support/Edits.h"
#include "support/HeadlessClient.h"
#include "support/ReferenceBoard.h"
#include "support/TestAccount.h"
#include "support/TestServer.h"
#include "support/Wait.h"
#include "sync/UnsentEditsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace lumetra;
using namespace std::chrono_literals;

namespace {

constexpr int OPEN_RUNS = 7;
constexpr int PEER_EDITS = 40;
constexpr int KEEP_RUNS = 41;

// Ends the process, so that a step that did not work is never reported as a fast one.
void require(bool condition, const char* failure) {
    if (!condition)
        qFatal("%s", failure);
}

// Stores each element as an edit of its own and returns the project's uuid. It waits for the push
// queue to empty, because a board opened before that would lack elements.
QString storeReferenceBoard(test::HeadlessClient& client, int count) {
    const QString uuid = test::createProject().uuid;
    require(client.open(uuid), "The new project does not open");
    for (const ElementPtr& element : ReferenceBoard::makeElements(count))
        test::commitEdit({test::creationOf(*element)});
    require(test::waitUntil([&] { return client.sync.pushQueue.isEmpty(); }, 10min), "The board was not stored");
    return uuid;
}

// The store must hold one element more than were committed, so a board of 100 has to load as 101.
// A partial load thus stops the bench instead of looking quick.
double openMs(test::HeadlessClient& client, const QString& uuid, int count) {
    const auto open = [&] {
        require(client.open(uuid) && std::ssize(client.model.store.elementList()) == count + 1, "The load failed");
    };
    // Empties the project data and the store, so that an open cannot count elements left by the
    // run before.
    const auto close = [&] {
        client.sync.projects.clearProjectData();
        client.model.store.clearElements(true);
    };
    return bench::medianMs(OPEN_RUNS, open, close);
}

// The client and the peer must have the same project open, since the pad that the peer commits is
// looked for in the client's own store.
double peerVisibleP95Ms(test::HeadlessClient& client, test::ClientProcess& peer) {
    client.sync.network.Reinitialize();
    std::vector<double> samples;
    // With 40 edits, the waits are 0, 25, 50 and so on up to 975 ms.
    for (int edit = 0; edit < PEER_EDITS; ++edit) {
        // The last edit showed just after a heartbeat, so this spreads the edits evenly over the interval.
        test::runEventsFor(1000ms * edit / PEER_EDITS);
        const ElementPtr pad = test::newPad({float(edit), 0});
        // The time covers the whole way: the peer's commit, its push, and the client's learning of
        // it and fetching it.
        samples.push_back(bench::elapsedMs([&] {
            peer.commit({test::creationOf(*pad)});
            require(test::waitUntil([&] { return client.model.store.FindElementByUuid(pad->uuid) != nullptr; }),
                    "The edit never arrived");
        }));
    }
    return bench::percentile(samples, 0.95);
}

/// One synced write of the file of a project whose queue holds `count` edits of the reference board.
double keepMs(int count) {
    const QTemporaryDir folder;
    const UnsentEditsStore store(folder.path());
    // Filled before the clock runs, so only the write is timed and not the making of the snippets.
    std::vector<StoredEdit> edits;
    for (const ElementPtr& element : ReferenceBoard::makeElements(count))
        edits.push_back({Snippet::createLocal({test::creationOf(*element)}), "project"});
    return bench::medianMs(KEEP_RUNS, [&] { require(store.write("ada@example.org", "project", edits), "No write"); });
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const test::TestServer server;
    test::HeadlessClient client(server.address());
    test::signUp("Ada");

    constexpr int SMALL_COUNT = ReferenceBoard::ELEMENT_COUNT / 10;
    const QString small = storeReferenceBoard(client, SMALL_COUNT);
    // Opened last by the client, which is why the peer below joins this project and not the small
    // one.
    const QString large = storeReferenceBoard(client, ReferenceBoard::ELEMENT_COUNT);
    const double smallMs = openMs(client, small, SMALL_COUNT);
    const double largeMs = openMs(client, large, ReferenceBoard::ELEMENT_COUNT);
    bench::report("open_ms", largeMs, 600);
    // The large board has about ten times the elements, so a time in proportion to them gives a
    // ratio of about 10, and a quadratic one would come near 100.
    bench::report("open_growth", largeMs / smallMs, 12);

    // Started only after the openings are timed, so that its process does not compete with them.
    test::ClientProcess peer(server.address(), "Ada", large);
    bench::report("peer_visible_p95_ms", peerVisibleP95Ms(client, peer), 1300);
    bench::report("keep_edit_ms", keepMs(1), 8);
    // Set against the figure for one edit, this shows how the cost of a write grows with the
    // length of the queue.
    bench::report("keep_100_edits_ms", keepMs(100), 16);
}
