/*
 * Remembers the bounds of each session's latest download. On SQLite `store` only fills a map,
 * which a worker empties through `flush` every 250 ms, and `find` looks there before the table, so
 * that a waiting snapshot wins over an older row. On PostgreSQL the map stays empty and both go
 * straight to the table. The mutex guards the map alone and is not held during database work.
 */
#include "server/projects/PageSnapshots.h"

#include "base/Json.h"
#include "base/PcbLog.h"
#include "protocol/RecordJson.h"

namespace lumetra::server {

namespace {

constexpr auto LOGTAG = "PageSnapshots";
constexpr std::chrono::milliseconds WRITE_INTERVAL{250};

} // namespace

PageSnapshots::PageSnapshots(Database& database)
    : m_database(database), m_isKept(!database.isPostgres()), m_writer(database, m_isKept ? 1 : 0) {
    if (m_isKept)
        m_writer.repeat(WRITE_INTERVAL, [this](Connection& db) { flush(db); });
}

PageSnapshots::~PageSnapshots() {
    if (!m_isKept)
        return;
    // An exception that left the destructor would end the process, so a failed last write is only
    // logged.
    try {
        Connection db(m_database);
        flush(db);
    } catch (const std::exception& failure) {
        PcbLog::e(LOGTAG, "the last downloads could not be written", failure);
    }
}

void PageSnapshots::store(Connection& db, qint64 sessionId, Snapshot snapshot) {
    if (!m_isKept)
        return write(db, sessionId, snapshot);
    const std::scoped_lock lock(m_mutex);
    // Replaces a waiting snapshot, so two downloads of a session within one interval cost a single
    // write.
    m_unwritten.insert_or_assign(sessionId, std::move(snapshot));
}

std::optional<PageSnapshots::Snapshot> PageSnapshots::find(Connection& db, qint64 sessionId) {
    if (m_isKept) {
        const std::scoped_lock lock(m_mutex);
        if (const auto kept = m_unwritten.find(sessionId); kept != m_unwritten.end())
            return kept->second;
    }
    const auto row = db.selectOne("SELECT * FROM page_snapshots WHERE session_id = ?", {sessionId});
    if (!row)
        return std::nullopt;
    return Snapshot{row->text("project_uuid"),
                    fromJson<std::vector<qint64>>(JsonUtil::parse(row->bytes("bounds")).value()).value()};
}

void PageSnapshots::write(Connection& db, qint64 sessionId, const Snapshot& snapshot) {
    db.change("INSERT INTO page_snapshots (session_id, project_uuid, bounds) VALUES (?, ?, ?) ON CONFLICT (session_id) "
              "DO UPDATE SET project_uuid = excluded.project_uuid, bounds = excluded.bounds",
              {sessionId, snapshot.projectUuid, QString::fromLatin1(JsonUtil::serialize(toJson(snapshot.bounds)))});
}

void PageSnapshots::flush(Connection& db) {
    std::unique_lock lock(m_mutex);
    // A copy rather than a move, so that `find` still sees the entries while they are being
    // written.
    const std::map<qint64, Snapshot> written = m_unwritten;
    lock.unlock();
    if (written.empty())
        return;
    {
        Transaction transaction(db, Durability::Relaxed);
        for (const auto& [sessionId, snapshot] : written) {
            // A session that has ended since has no row to refer to.
            if (db.selectOne("SELECT id FROM sessions WHERE id = ?", {sessionId}))
                write(db, sessionId, snapshot);
        }
        // If anything up to here throws, no entry has been erased and the next run writes them
        // again.
        transaction.commit();
    }
    // Only now, so that a request in between finds them here; and only those that no later download replaced.
    lock.lock();
    for (const auto& [sessionId, snapshot] : written) {
        const auto kept = m_unwritten.find(sessionId);
        // `store` may have put in another snapshot while the mutex was free. If {0, 40} was
        // written and the map now holds {0, 90}, the entry stays for the next run.
        if (kept != m_unwritten.end() && kept->second.projectUuid == snapshot.projectUuid &&
            kept->second.bounds == snapshot.bounds)
            m_unwritten.erase(kept);
    }
}

} // namespace lumetra::server
