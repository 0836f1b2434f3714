#pragma once

#include "server/storage/SharedRun.h"

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace lumetra::server {

/// The database failed. The text never holds a bound value.
struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// How long a writer to SQLite waits for another before it fails.
inline constexpr int BUSY_WAIT_MS = 30000;

/// Where the data lives: a SQLite file or a PostgreSQL database. Each thread reaches it by a `Connection` of its own.
class Database {
public:
    /// `url` is "postgresql://user:password@host:port/name?option=value", or empty for SQLite in `dataDir`.
    Database(QString url, QString dataDir);

    static bool isPostgresUrl(const QString& url);
    bool isPostgres() const { return !m_url.isEmpty(); }

    /// Registers a connection under `name`, not yet opened.
    QSqlDatabase add(const QString& name) const;

    /// Returns when all that has been committed so far is on the disk.
    ///
    /// SQLite would wait for the disk while it still shuts out the other writers, which caps the pushes of the whole
    /// server at one for each such wait. So it commits without waiting, and this does the waiting afterwards. It
    /// needs no new file descriptor, so a process that has run out of them still confirms what it has stored.
    ///
    /// The disk takes one sync at a time anyway, and a sync covers every commit before it starts. So one caller syncs
    /// at a time, and those who come meanwhile share the next sync rather than queue for one each.
    void awaitDurability() const;
    /// The same for what a read that has just ended saw; it seldom waits while others sync.
    void awaitDurabilityOfReads() const;
    /// Called by every commit on SQLite, within the writer's lock, before and after it.
    void noteCommit(bool hasEnded);

    /// The size of SQLite's write-ahead log.
    qint64 writeAheadLogBytes() const;
    /// The frames in the log at the latest checkpoint, which tell whether anything has been written since.
    std::atomic<qint64>& framesAtLastCheckpoint() { return m_framesAtLastCheckpoint; }

    /// SQLite has one writer at a time and makes the others poll; waiting on this is prompt.
    std::mutex& writerMutex() { return m_writerMutex; }

private:
    /// A descriptor that closes with the last of its users.
    struct OpenFile {
        explicit OpenFile(int descriptor) : descriptor(descriptor) {}
        ~OpenFile();
        Q_DISABLE_COPY_MOVE(OpenFile)
        const int descriptor;
    };

    QString sqliteFile() const { return m_dataDir + "/lumetra.sqlite"; }
    /// Opened once, and again only when SQLite has put another file in its place.
    std::shared_ptr<const OpenFile> writeAheadLog() const;

    QString m_url;
    QString m_dataDir;
    std::mutex m_writerMutex;
    mutable std::mutex m_logMutex;
    mutable std::shared_ptr<const OpenFile> m_log;

    mutable SharedRun m_syncs;
    /// Commits that have begun and ended, counted in their order, one at a time.
    std::atomic<quint64> m_commitsBegun = 0;
    std::atomic<quint64> m_commitsEnded = 0;
    /// The commits on the disk: those that had ended when the latest sync that succeeded began.
    mutable std::atomic<quint64> m_commitsSynced = 0;
    std::atomic<qint64> m_framesAtLastCheckpoint = -1;
};

} // namespace lumetra::server
