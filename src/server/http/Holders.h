#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace lumetra::server {

/// Who holds the connections, each by its peer and its peer's network, so that none of them can take all. Safe on
/// any thread.
class ConnectionHolders {
public:
    struct Limits {
        int total = 0;
        int ofPeer = 0;
        int ofNetwork = 0;
    };
    /// Closes a connection that was given up to make room. Called under the lock, so it may only post.
    using Close = std::function<void()>;

    explicit ConnectionHolders(const Limits& limits) : m_limits(limits) {}

    const Limits& limits() const { return m_limits; }
    /// The number under which a connection is known, or nothing when it must close at once. To make room, the idle
    /// connection of whoever holds the most is given up: in the peer's network at its cap, or of all at the total.
    std::optional<quint64> open(const QString& peer, const QString& network, Close close);
    /// Only an idle connection, one that waits for the head of a request, is ever given up.
    void setIdle(quint64 id, bool isIdle);
    void close(quint64 id);
    /// Gives up an idle connection of whoever holds the most, as when the descriptors ran out; false if none is idle.
    bool giveUpIdle();
    int count() const;

private:
    struct Entry {
        QString peer;
        QString network;
        bool isIdle = false;
        Close close;
    };
    struct Holder {
        int connections = 0;
        QString network;
        /// Oldest first.
        std::set<quint64> idle;
    };

    /// Within the network, or among all when it is empty.
    bool giveUpIdleOfLargest(const QString& network);
    void remove(quint64 id, bool isGivenUp);

    const Limits m_limits;
    mutable std::mutex m_mutex;
    quint64 m_lastId = 0;
    std::map<quint64, Entry> m_entries;
    QHash<QString, Holder> m_peers;
    QHash<QString, int> m_networks;
};

/// What unfinished bodies hold in memory, each body by its peer and its peer's network. When the budget is full, the
/// network that holds the most gives way, and in it the peer that holds the most: its largest body is cut off, or the
/// newcomer's if that is its own. Safe on any thread.
class BodyHolders {
public:
    /// Cuts a body off that was given up. Called under the lock, so it may only post.
    using Cut = std::function<void()>;

    /// `budget` for all, `ofPeer` for one peer; bodies of up to `free` bytes are never refused.
    BodyHolders(qsizetype budget, qsizetype ofPeer, qsizetype free)
        : m_budget(budget), m_ofPeer(ofPeer), m_free(free) {}

    quint64 open(const QString& peer, const QString& network, Cut cut);
    /// False when the body must stop: it was cut off, or it is over a budget and its peer holds the most.
    bool add(quint64 id, qsizetype bytes);
    /// A body that has come whole is no longer cut off, but still holds its bytes until `close`.
    void complete(quint64 id);
    void close(quint64 id);

private:
    struct Body {
        QString peer;
        QString network;
        qsizetype bytes = 0;
        bool isComplete = false;
        bool isCut = false;
        Cut cut;
    };

    void release(Body& body);
    /// Who gives way first.
    std::pair<qsizetype, qsizetype> rank(const Body& body) const;

    const qsizetype m_budget;
    const qsizetype m_ofPeer;
    const qsizetype m_free;
    std::mutex m_mutex;
    quint64 m_lastId = 0;
    qsizetype m_held = 0;
    QHash<quint64, Body> m_bodies;
    QHash<QString, qsizetype> m_heldByPeer;
    QHash<QString, qsizetype> m_heldByNetwork;
};

} // namespace lumetra::server
