#include "server/storage/Database.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

#include <unistd.h>

namespace lumetra::server {

bool Database::isPostgresUrl(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && (parsed.scheme() == "postgresql" || parsed.scheme() == "postgres");
}

void Database::awaitDurability() const {
    if (isPostgres())
        return;
    // Commits lie in the write-ahead log until a checkpoint, which SQLite syncs itself. It keeps no locks on this file,
    // so closing it here releases none.
    QFile log(sqliteFile() + "-wal");
    if (!log.open(QIODevice::ReadOnly) || fdatasync(log.handle()) != 0)
        throw DatabaseError("database: cannot sync the write-ahead log");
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
