#pragma once

#include "server/storage/WorkerPool.h"

#include <QString>

#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace lumetra::server {

/// Where each session's latest download lies: the project and the stamps between which its pages lie.
///
/// Every download stores one, so on SQLite, where each write waits its turn behind all others, they are kept here and
/// written together now and then, and when the server stops. A crash loses those not written yet, and a page request of
/// such a session then gets a page of its previous download or none, which the client finds out by the page's uuids and
/// starts again. On PostgreSQL, where another process may be asked for the pages, each is written at once.
class PageSnapshots {
public:
    struct Snapshot {
        QString projectUuid;
        /// Page n holds the stamps above `bounds[n]` and up to `bounds[n + 1]`.
        std::vector<qint64> bounds;
    };

    explicit PageSnapshots(Database& database);
    /// Writes those not written yet.
    ~PageSnapshots();
    Q_DISABLE_COPY_MOVE(PageSnapshots)

    void store(Connection& db, qint64 sessionId, Snapshot snapshot);
    std::optional<Snapshot> find(Connection& db, qint64 sessionId);

private:
    static void write(Connection& db, qint64 sessionId, const Snapshot& snapshot);
    void flush(Connection& db);

    Database& m_database;
    const bool m_isKept;
    std::mutex m_mutex;
    /// By session; those not written yet.
    std::map<qint64, Snapshot> m_unwritten;
    /// Last, so that it ends before what it writes.
    WorkerPool m_writer;
};

} // namespace lumetra::server
