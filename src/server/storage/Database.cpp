#include "server/storage/Database.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

namespace lumetra::server {

Database::Database(QString url, QString dataDir) : m_url(std::move(url)), m_dataDir(std::move(dataDir)) {
    // SQLite counts the memory that it takes under one lock for the whole process, which dozens of threads then wait
    // for. Nothing here reads that count. This works only before the first connection opens, and is harmless after.
    static std::once_flag uncounted;
    std::call_once(uncounted, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

bool Database::isPostgresUrl(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && (parsed.scheme() == "postgresql" || parsed.scheme() == "postgres");
}

Database::OpenFile::~OpenFile() {
    ::close(descriptor);
}

void Database::awaitDurability() const {
    if (isPostgres())
        return;
    const bool isSynced = m_syncs.await([this] {
        const quint64 ended = m_commitsEnded;
        // Commits lie in the write-ahead log until a checkpoint, which SQLite syncs itself. It keeps no locks on this
        // file through our descriptor, so holding it takes none.
        if (fdatasync(writeAheadLog()->descriptor) != 0)
            return false;
        // Syncs run one at a time, so nobody else moves this meanwhile.
        m_commitsSynced = std::max(m_commitsSynced.load(), ended);
        return true;
    });
    if (!isSynced)
        throw DatabaseError("database: cannot sync the write-ahead log");
}

void Database::awaitDurabilityOfReads() const {
    if (isPostgres())
        return;
    // Every commit that the read saw had begun before the read ended, so it is counted here. The commit under way, if
    // any, may have ended in SQLite without having been counted as ended yet; the next sync covers it anyway.
    if (m_commitsSynced >= m_commitsBegun)
        return;
    awaitDurability();
}

void Database::noteCommit(bool hasEnded) {
    ++(hasEnded ? m_commitsEnded : m_commitsBegun);
}

qint64 Database::writeAheadLogBytes() const {
    struct stat log {};
    return fstat(writeAheadLog()->descriptor, &log) == 0 ? qint64(log.st_size) : 0;
}

std::shared_ptr<const Database::OpenFile> Database::writeAheadLog() const {
    const QByteArray path = QFile::encodeName(sqliteFile() + "-wal");
    const std::scoped_lock lock(m_logMutex);
    // SQLite removes the log when its last connection closes, and makes a new one when the next opens.
    struct stat named {};
    struct stat held {};
    const bool isCurrent = m_log && stat(path.constData(), &named) == 0 && fstat(m_log->descriptor, &held) == 0 &&
                           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
    if (!isCurrent) {
        const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            throw DatabaseError("database: cannot open the write-ahead log");
        m_log = std::make_shared<const OpenFile>(descriptor);
    }
    return m_log;
}

QSqlDatabase Database::add(const QString& name) const {
    if (!isPostgres()) {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(sqliteFile());
        database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=" + QString::number(BUSY_WAIT_MS));
        return database;
    }

    const QUrl url(m_url);
    QSqlDatabase database = QSqlDatabase::addDatabase("QPSQL", name);
    database.setHostName(url.host());
    database.setPort(url.port());
    database.setUserName(url.userName());
    database.setPassword(url.password());
    database.setDatabaseName(url.path().mid(1));
    QStringList options{"connect_timeout=10"};
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        options << key + "='" + QString(value).replace('\\', "\\\\").replace('\'', "\\'") + '\'';
    database.setConnectOptions(options.join(';'));
    return database;
}

} // namespace lumetra::server
