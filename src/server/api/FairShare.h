#pragma once

#include <QHash>
#include <QStringList>

#include <functional>
#include <list>
#include <mutex>
#include <set>

namespace lumetra::server {

/// A few places for slow work, shared between those who ask for them, so that none of them can keep the others waiting.
///
/// Each piece of work names its keys, such as the account and the peer that sent it. A key has at most one piece at
/// work at a time, and the others wait behind it; beyond a few waiting, more are refused. When a place comes free, it
/// goes to the waiting piece whose keys were served longest ago, so that a key that comes anew waits at most until the
/// next place comes free, however many pieces the others have waiting. When a key was served is remembered after its
/// pieces are done, so that a sender that sends the next piece as soon as the last is done counts as served lately.
class FairShare {
public:
    using Start = std::function<void()>;

    FairShare(int places, int waitingPerKey);

    /// Calls `start` now or when its turn comes, on the thread that made a place free; false, and it is never called,
    /// when one of `keys` has as many pieces waiting as it may. Each started piece must end with `finished`.
    bool enqueue(const QStringList& keys, Start start);
    void finished(const QStringList& keys);

private:
    struct Waiting {
        QStringList keys;
        Start start;
    };
    struct Key {
        /// At work or waiting.
        int pieces = 0;
        bool isAtWork = false;
        /// When a piece of this key last started, in starts counted; 0 for never.
        quint64 served = 0;
    };

    /// Takes the pieces that may start now, and their places.
    std::vector<Start> takeStartable();

    const int m_waitingPerKey;
    std::mutex m_mutex;
    int m_freePlaces;
    quint64 m_starts = 0;
    /// In the order they came.
    std::list<Waiting> m_waiting;
    /// The keys that have pieces, and the latest served of those that have none.
    QHash<QString, Key> m_keys;
    /// The keys that have no pieces, by when they were served, the longest ago first.
    std::set<std::pair<quint64, QString>> m_idle;
};

} // namespace lumetra::server
