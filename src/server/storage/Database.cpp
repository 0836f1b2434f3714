#include "server/storage/Database.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace lumetra::server {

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
    constexpr size_t KEPT_FAILURES = 64;
    std::unique_lock lock(m_syncMutex);
    // What has been committed so far is covered by the first sync that starts from now on.
    const quint64 covering = m_syncsStarted + 1;
    while (m_syncsFinished < covering) {
        if (m_syncsStarted > m_syncsFinished) {
            m_syncFinished.wait(lock);
            continue;
        }
        const quint64 number = ++m_syncsStarted;
        const quint64 ended = m_commitsEnded;
        lock.unlock();
        // Commits lie in the write-ahead log until a checkpoint, which SQLite syncs itself. It keeps no locks on this
        // file through our descriptor, so holding it takes none.
        bool isSynced = false;
        try {
            isSynced = fdatasync(writeAheadLog()->descriptor) == 0;
        } catch (const DatabaseError&) {
        }
        lock.lock();
        m_syncsFinished = number;
        if (isSynced) {
            m_commitsSynced = std::max(m_commitsSynced, ended);
        } else {
            m_failedSyncs.push_back(number);
            if (m_failedSyncs.size() > KEPT_FAILURES)
                m_failedSyncs.pop_front();
        }
        m_syncFinished.notify_all();
    }
    if (std::ranges::find(m_failedSyncs, covering) != m_failedSyncs.end())
        throw DatabaseError("database: cannot sync the write-ahead log");
}

void Database::awaitDurabilityOfReads() const {
    if (isPostgres())
        return;
    // Every commit that the read saw had begun before the read ended, so it is counted here. The commit under way, if
    // any, may have ended in SQLite without having been counted as ended yet; the next sync covers it anyway.
    const quint64 begun = m_commitsBegun;
    {
        const std::scoped_lock lock(m_syncMutex);
        if (m_commitsSynced >= begun)
            return;
    }
    awaitDurability();
}

void Database::noteCommit(bool hasEnded) {
    ++(hasEnded ? m_commitsEnded : m_commitsBegun);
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
        database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=30000");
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
