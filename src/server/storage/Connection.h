#pragma once

#include "server/storage/Database.h"

#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumetra::server {

/// One row of a result, read by column name. NULL reads as 0 or empty.
class Row {
public:
    using Columns = std::vector<std::string>;

    Row(std::shared_ptr<const Columns> columns, QVariantList values)
        : m_columns(std::move(columns)), m_values(std::move(values)) {}

    qint64 integer(std::string_view column) const { return value(column).toLongLong(); }
    QString text(std::string_view column) const { return value(column).toString(); }
    QByteArray bytes(std::string_view column) const { return value(column).toByteArray(); }

private:
    const QVariant& value(std::string_view column) const;

    std::shared_ptr<const Columns> m_columns;
    QVariantList m_values;
};

/// One thread's connection to the database; it opens on first use and again after it was lost.
///
/// Statements are fixed texts with "?" for each value, written for both databases. Where these differ, "{ID}" is a
/// generated key, "{BLOB}" the type for bytes, and "{FOR UPDATE}" locks the selected rows until the transaction ends.
/// Failures throw `DatabaseError`.
class Connection {
public:
    explicit Connection(Database& database);
    ~Connection();

    bool isPostgres() const { return m_database.isPostgres(); }

    /// A commit shows to others a moment before it is on the disk. Call this between reading a snippet and telling a
    /// client that it is stored.
    void awaitDurability() const { m_database.awaitDurability(); }
    /// The same for what this connection has read.
    void awaitDurabilityOfReads() const { m_database.awaitDurabilityOfReads(); }

    std::vector<Row> select(std::string_view sql, const QVariantList& values = {});
    std::optional<Row> selectOne(std::string_view sql, const QVariantList& values = {});
    /// A statement that writes, in a transaction of its own unless one is open. Gives the rows of its RETURNING.
    std::vector<Row> change(std::string_view sql, const QVariantList& values = {});
    /// Moves what SQLite's log holds into the database file, as far as no reader needs it, without holding up the
    /// writers. Call it now and then, on SQLite; commits never do it themselves.
    void checkpoint();
    /// For statements that cannot be prepared, such as those of the schema.
    void runUnprepared(std::string_view sql);

private:
    friend class Transaction;

    void open();
    void close();
    QString inDialect(std::string_view sql) const;
    std::vector<Row> run(std::string_view sql, const QVariantList& values);
    template <typename Work>
    auto withReconnect(const Work& work);
    void begin(bool durable);

    Database& m_database;
    QString m_name;
    QSqlDatabase m_connection;
    std::map<std::string, QSqlQuery, std::less<>> m_prepared;
    bool m_inTransaction = false;
};

enum class Durability {
    /// On the disk when `commit` returns.
    Full,
    /// For what a power cut may take without harm; does not wait for the disk.
    Relaxed
};

/// Rolls back unless it was committed. On SQLite it holds up every other writer, so do nothing slow within it.
class Transaction {
public:
    explicit Transaction(Connection& connection, Durability durability = Durability::Full);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Connection& m_connection;
    Durability m_durability;
    std::unique_lock<std::mutex> m_writerLock;
    bool m_committed = false;
};

} // namespace lumetra::server
