#pragma once

#include <QStringList>

#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <set>
#include <unordered_map>

namespace lumetra::server {

/// A few places for slow work, shared between those who ask for them, so that none of them can keep the others waiting.
///
/// Each piece of work names its keys, such as the account, the address and the network that sent it. A key has at
/// most one piece at work at a time, and the others wait behind it; beyond a few waiting, more are refused. Keys of a
/// kind named by `allow` may have more at work and more waiting: an address or a network that only ranks its pieces.
///
/// When a place comes free, it goes to the waiting piece whose keys were served longest ago: of two pieces, the one
/// whose latest served key was served earlier, and of equals the next latest, and so on; of pieces alike, the first to
/// come. So a network that was just served waits behind every other, and of its addresses the one served longest ago
/// goes first. A key that comes anew counts as served just before the latest start, so that it waits behind those who
/// have waited longer, at most about a round of the keys waiting, and no sender gains by coming under new keys. When a
/// key was served is remembered after its pieces are done, so that a sender that sends the next piece as soon as the
/// last is done counts as served lately.
class FairShare {
public:
    using Start = std::function<void()>;

    struct Limits {
        static constexpr int ANY = std::numeric_limits<int>::max();

        int atWork = 1;
        /// At work and waiting together.
        int pieces = ANY;
    };

    FairShare(int places, int waitingPerKey);

    /// Keys that begin with `prefix` have these limits in place of one at work and `waitingPerKey` waiting.
    void allow(const QString& prefix, Limits limits);

    /// Calls `start` now or when its turn comes, on the thread that made a place free; false, and it is never called,
    /// when one of `keys` has as many pieces as it may. Each started piece must end with `finished`.
    bool enqueue(const QStringList& keys, Start start);
    void finished(const QStringList& keys);

private:
    struct Key {
        /// At work or waiting.
        int pieces = 0;
        int atWork = 0;
        /// When a piece of this key last started, in starts counted twice, so that one may come between two.
        quint64 served = 0;
        Limits limits;
    };
    struct Waiting {
        std::vector<Key*> keys;
        Start start;
    };

    Key& keyOf(const QString& name);
    /// Takes the pieces that may start now, and their places.
    std::vector<Start> takeStartable();

    const int m_waitingPerKey;
    std::vector<std::pair<QString, Limits>> m_allowed;
    std::mutex m_mutex;
    int m_freePlaces;
    quint64 m_starts = 0;
    /// In the order they came.
    std::list<Waiting> m_waiting;
    /// The keys that have pieces, and the latest served of those that have none. Its nodes stay where they are.
    std::unordered_map<QString, Key> m_keys;
    /// The keys that have no pieces, by when they were served, the longest ago first.
    std::set<std::pair<quint64, QString>> m_idle;
};

} // namespace lumetra::server
