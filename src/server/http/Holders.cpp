/*
 * Keeps the books on who holds connections and who holds the memory of request bodies, and picks
 * who gives way when a limit is reached. Each public method that touches these books takes the
 * lock, and the private helpers rely on it being held. Entries are found by ever-growing numbers,
 * and the totals per peer and network must change together with them. A connection given up is
 * forgotten at once, whereas a body that was cut off stays listed, with no bytes, until its
 * `close`.
 */
#include "server/http/Holders.h"

namespace lumetra::server {

std::optional<quint64> ConnectionHolders::open(const QString& peer, const QString& network, Close close) {
    const std::scoped_lock lock(m_mutex);
    // A peer at its cap makes room among its own connections, so that the users behind one address take turns.
    if (const auto holder = m_peers.find(peer); holder != m_peers.end() && holder->connections >= m_limits.ofPeer) {
        if (holder->idle.empty())
            return std::nullopt;
        remove(*holder->idle.begin(), true);
    }
    // Checked after the peer's own cap, because a connection given up there has already made room
    // in the network's count.
    if (m_networks.value(network) >= m_limits.ofNetwork && !giveUpIdleOfLargest(network))
        return std::nullopt;
    if (int(m_entries.size()) >= m_limits.total && !giveUpIdleOfLargest({}))
        return std::nullopt;
    const quint64 id = ++m_lastId;
    m_entries.emplace(id, Entry{.peer = peer, .network = network, .isIdle = false, .close = std::move(close)});
    Holder& holder = m_peers[peer];
    ++holder.connections;
    holder.network = network;
    ++m_networks[network];
    return id;
}

void ConnectionHolders::setIdle(quint64 id, bool isIdle) {
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_entries.find(id);
    // The number may be gone already if the connection was given up in the meantime.
    if (entry == m_entries.end() || entry->second.isIdle == isIdle)
        return;
    entry->second.isIdle = isIdle;
    std::set<quint64>& idle = m_peers[entry->second.peer].idle;
    if (isIdle)
        idle.insert(id);
    else
        idle.erase(id);
}

void ConnectionHolders::close(quint64 id) {
    const std::scoped_lock lock(m_mutex);
    remove(id, false);
}

bool ConnectionHolders::giveUpIdle() {
    const std::scoped_lock lock(m_mutex);
    return giveUpIdleOfLargest({});
}

int ConnectionHolders::count() const {
    const std::scoped_lock lock(m_mutex);
    return int(m_entries.size());
}

bool ConnectionHolders::giveUpIdleOfLargest(const QString& network) {
    const Holder* largest = nullptr;
    for (const Holder& holder : std::as_const(m_peers)) {
        if (!holder.idle.empty() && (network.isEmpty() || holder.network == network) &&
            (!largest || holder.connections > largest->connections))
            largest = &holder;
    }
    if (!largest)
        return false;
    // Numbers only grow, so the first in the set is the idle connection that was opened earliest.
    remove(*largest->idle.begin(), true);
    return true;
}

// An unknown number is ignored, so the `close` that follows a giving up does not count the
// connection down twice.
void ConnectionHolders::remove(quint64 id, bool isGivenUp) {
    const auto entry = m_entries.find(id);
    if (entry == m_entries.end())
        return;
    const auto holder = m_peers.find(entry->second.peer);
    holder->idle.erase(id);
    // Peers and networks without connections are dropped, so the tables do not grow with everyone
    // who ever came.
    if (--holder->connections == 0)
        m_peers.erase(holder);
    if (const auto network = m_networks.find(entry->second.network); --*network == 0)
        m_networks.erase(network);
    if (isGivenUp)
        entry->second.close();
    m_entries.erase(entry);
}

quint64 BodyHolders::open(const QString& peer, const QString& network, Cut cut) {
    const std::scoped_lock lock(m_mutex);
    const quint64 id = ++m_lastId;
    m_bodies.insert(
        id,
        Body{.peer = peer, .network = network, .bytes = 0, .isComplete = false, .isCut = false, .cut = std::move(cut)});
    return id;
}

bool BodyHolders::add(quint64 id, qsizetype bytes) {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_bodies.find(id);
    if (found == m_bodies.end() || found->isCut)
        return false;
    Body& body = *found;
    body.bytes += bytes;
    m_held += bytes;
    m_heldByNetwork[body.network] += bytes;
    // The peer's own cap hits the body that just grew, not its other ones. A body of up to
    // `m_free` bytes passes even then.
    if ((m_heldByPeer[body.peer] += bytes) > m_ofPeer && body.bytes > m_free) {
        release(body);
        return false;
    }
    // Each turn cuts off one body larger than `m_free`, so the loop ends. Small bodies may carry
    // the total past the budget.
    while (m_held > m_budget && body.bytes > m_free) {
        // The largest body that may still be cut off, of whoever holds the most.
        Body* largest = nullptr;
        std::pair<qsizetype, qsizetype> rankOfLargest;
        for (Body& other : m_bodies) {
            if (other.isComplete || other.isCut || other.bytes <= m_free)
                continue;
            const auto rankOfOther = rank(other);
            if (!largest || rankOfOther > rankOfLargest ||
                (other.peer == largest->peer && other.bytes > largest->bytes)) {
                largest = &other;
                rankOfLargest = rankOfOther;
            }
        }
        // Others give way only if they rank strictly higher. If networks hold 300 and 200 MiB, a
        // body growing in the second cuts one off in the first; the other way round, it stops
        // itself.
        if (!largest || largest->peer == body.peer || rankOfLargest <= rank(body)) {
            release(body);
            return false;
        }
        largest->cut();
        release(*largest);
    }
    return true;
}

void BodyHolders::complete(quint64 id) {
    const std::scoped_lock lock(m_mutex);
    if (const auto found = m_bodies.find(id); found != m_bodies.end())
        found->isComplete = true;
}

void BodyHolders::close(quint64 id) {
    const std::scoped_lock lock(m_mutex);
    if (const auto found = m_bodies.find(id); found != m_bodies.end()) {
        release(*found);
        m_bodies.erase(found);
    }
}

// Pairs compare by their first part, so the network's share decides and the peer's only breaks a
// tie.
std::pair<qsizetype, qsizetype> BodyHolders::rank(const Body& body) const {
    return {m_heldByNetwork.value(body.network), m_heldByPeer.value(body.peer)};
}

// Takes the body's bytes out of all three totals, which must stay in step.
void BodyHolders::release(Body& body) {
    m_held -= body.bytes;
    if (const auto held = m_heldByPeer.find(body.peer); held != m_heldByPeer.end() && (*held -= body.bytes) == 0)
        m_heldByPeer.erase(held);
    if (const auto held = m_heldByNetwork.find(body.network);
        held != m_heldByNetwork.end() && (*held -= body.bytes) == 0)
        m_heldByNetwork.erase(held);
    // With no bytes left, the second release in `close` subtracts nothing, and the mark makes any
    // later `add` fail.
    body.bytes = 0;
    body.isCut = true;
}

} // namespace lumetra::server
