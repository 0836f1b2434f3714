#include "server/storage/Connection.h"

#include "base/Guid.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlRecord>

namespace lumetra::server {

namespace {

/// How large SQLite's write-ahead log may grow under a steady stream of commits, and what of that it keeps once the
/// writers pause.
constexpr qint64 LARGEST_LOG_BYTES = 256 << 20;
constexpr qint64 KEPT_LOG_BYTES = 1 << 20;
constexpr qint64 FRAME_HEADER_BYTES = 24;
/// How long emptying the log waits for readers.
constexpr int EMPTYING_WAIT_MS = 20;

/// PostgreSQL quotes the statement, values included, after the first line.
DatabaseError errorOf(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return DatabaseError("database: " + text.section('\n', 0, 0));
}

/// Qt binds a null text as NULL; here it is just an empty one. PostgreSQL's texts cannot hold a zero character.
QVariant bindable(const QVariant& value) {
    if (value.typeId() == QMetaType::QString)
        return value.toString().isNull() ? QString("") : value.toString().remove(QChar::Null);
    if (value.typeId() == QMetaType::QByteArray && value.toByteArray().isNull())
        return QByteArray("");
    if (value.typeId() == QMetaType::Bool)
        return value.toInt();
    return value;
}

std::vector<Row> rowsOf(QSqlQuery& query) {
    std::vector<Row> rows;
    auto columns = std::make_shared<Row::Columns>();
    while (query.next()) {
        if (rows.empty()) {
            const QSqlRecord record = query.record();
            for (int index = 0; index < record.count(); ++index)
                columns->push_back(record.fieldName(index).toStdString());
        }
        QVariantList values;
        values.reserve(std::ssize(*columns));
        for (int index = 0; index < std::ssize(*columns); ++index)
            values.append(query.value(index));
        rows.emplace_back(columns, std::move(values));
    }
    return rows;
}

} // namespace

const QVariant& Row::value(std::string_view column) const {
    const auto found = std::ranges::find(*m_columns, column);
    if (found == m_columns->end())
        throw std::logic_error("no column " + std::string(column));
    return m_values[found - m_columns->begin()];
}

Connection::Connection(Database& database) : m_database(database), m_name(newGuid()) {}

Connection::~Connection() {
    close();
}

void Connection::open() {
    if (m_connection.isOpen())
        return;
    close();
    m_connection = m_database.add(m_name);
    if (!m_connection.open())
        throw errorOf(m_connection.lastError());
    if (!isPostgres()) {
        runUnprepared("PRAGMA journal_mode = WAL");
        runUnprepared("PRAGMA synchronous = NORMAL");
        // A checkpoint syncs the disk twice, and would do so in whichever commit fills the log, while that still
        // shuts out every other writer. `checkpoint` does it on the side instead.
        runUnprepared("PRAGMA wal_autocheckpoint = 0");
        runUnprepared("PRAGMA foreign_keys = ON");
    }
}

void Connection::close() {
    m_prepared.clear();
    m_connection = {};
    QSqlDatabase::removeDatabase(m_name);
}

QString Connection::inDialect(std::string_view sql) const {
    return QString::fromUtf8(sql.data(), qsizetype(sql.size()))
        .replace("{ID}", isPostgres() ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT")
        .replace("{BLOB}", isPostgres() ? "BYTEA" : "BLOB")
        .replace("{FOR UPDATE}", isPostgres() ? "FOR UPDATE" : "");
}

/// A connection that the database has dropped shows only on its next use, which is harmless to repeat as long as no
/// transaction is open.
template <typename Work>
auto Connection::withReconnect(const Work& work) {
    if (!m_inTransaction) {
        try {
            open();
            return work();
        } catch (const DatabaseError&) {
            close();
            open();
        }
    }
    return work();
}

void Connection::checkpoint() {
    if (isPostgres())
        return;
    const qint64 frameBytes = select("PRAGMA page_size").at(0).integer("page_size") + FRAME_HEADER_BYTES;
    Row done = select("PRAGMA wal_checkpoint(PASSIVE)").at(0);
    // SQLite writes the log anew from its start only when a commit finds it all checkpointed, which a steady stream
    // of commits never lets happen. So once it is too large, and once a checkpoint has left little behind, the
    // writers wait while that little is checkpointed too. That waits for no reader: one that still needs the log
    // only puts it off.
    for (int attempt = 0; attempt < 3 && done.integer("log") * frameBytes > LARGEST_LOG_BYTES; ++attempt) {
        if ((done.integer("log") - done.integer("checkpointed")) * frameBytes <= KEPT_LOG_BYTES) {
            const std::scoped_lock writing(m_database.writerMutex());
            select("PRAGMA wal_checkpoint(PASSIVE)");
            return;
        }
        done = select("PRAGMA wal_checkpoint(PASSIVE)").at(0);
    }
    const qint64 frames = done.integer("log");
    const bool isIdle = m_database.framesAtLastCheckpoint().exchange(frames) == frames;
    if (isIdle && frames == done.integer("checkpointed") && m_database.writeAheadLogBytes() > KEPT_LOG_BYTES) {
        // The log keeps the size that it once had. Once nothing has been written for a while and all of it is
        // checkpointed, emptying it costs the writers nothing, and waits only briefly for readers.
        const std::scoped_lock writing(m_database.writerMutex());
        runUnprepared("PRAGMA busy_timeout = " + std::to_string(EMPTYING_WAIT_MS));
        const auto restore =
            qScopeGuard([&] { runUnprepared("PRAGMA busy_timeout = " + std::to_string(BUSY_WAIT_MS)); });
        select("PRAGMA wal_checkpoint(TRUNCATE)");
    }
}

void Connection::runUnprepared(std::string_view sql) {
    QSqlQuery query(m_connection);
    if (!query.exec(inDialect(sql)))
        throw errorOf(query.lastError());
}

std::vector<Row> Connection::run(std::string_view sql, const QVariantList& values) {
    auto prepared = m_prepared.find(sql);
    if (prepared == m_prepared.end()) {
        QSqlQuery query(m_connection);
        query.setForwardOnly(true);
        if (!query.prepare(inDialect(sql)))
            throw errorOf(query.lastError());
        prepared = m_prepared.emplace(sql, std::move(query)).first;
    }

    QSqlQuery& query = prepared->second;
    for (int index = 0; index < values.size(); ++index)
        query.bindValue(index, bindable(values[index]));
    std::vector<Row> rows = query.exec() ? rowsOf(query) : std::vector<Row>();
    const QSqlError error = query.lastError();
    query.finish();
    // The statement is kept, but not the values, which may be whole files.
    for (int index = 0; index < values.size(); ++index)
        query.bindValue(index, {});
    if (error.isValid())
        throw errorOf(error);
    return rows;
}

std::vector<Row> Connection::select(std::string_view sql, const QVariantList& values) {
    return withReconnect([&] { return run(sql, values); });
}

std::optional<Row> Connection::selectOne(std::string_view sql, const QVariantList& values) {
    std::vector<Row> rows = select(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::vector<Row> Connection::change(std::string_view sql, const QVariantList& values) {
    if (m_inTransaction)
        return run(sql, values);
    Transaction transaction(*this);
    std::vector<Row> rows = run(sql, values);
    transaction.commit();
    return rows;
}

void Connection::begin(bool durable) {
    withReconnect([&] {
        if (isPostgres()) {
            runUnprepared("BEGIN");
            if (!durable)
                runUnprepared("SET LOCAL synchronous_commit = off");
        } else {
            runUnprepared("BEGIN IMMEDIATE");
        }
    });
    m_inTransaction = true;
}

Transaction::Transaction(Connection& connection, Durability durability)
    : m_connection(connection), m_durability(durability) {
    if (connection.m_inTransaction)
        throw std::logic_error("transactions do not nest");
    if (!connection.isPostgres())
        m_writerLock = std::unique_lock(connection.m_database.writerMutex());
    connection.begin(durability == Durability::Full);
}

Transaction::~Transaction() {
    if (m_committed)
        return;
    m_connection.m_inTransaction = false;
    try {
        m_connection.runUnprepared("ROLLBACK");
    } catch (const DatabaseError&) {
        m_connection.close();
    }
}

void Transaction::commit() {
    // SQLite's commits, one at a time, so that a read can tell whether it saw any that no sync has covered yet.
    Database* counted = m_writerLock ? &m_connection.m_database : nullptr;
    if (counted)
        counted->noteCommit(false);
    {
        const auto ended = qScopeGuard([&] {
            if (counted)
                counted->noteCommit(true);
        });
        m_connection.runUnprepared("COMMIT");
    }
    m_connection.m_inTransaction = false;
    m_committed = true;
    m_writerLock = {};
    if (m_durability == Durability::Full)
        m_connection.awaitDurability();
}

} // namespace lumetra::server
