#pragma once

#include "protocol/PcbUser.h"
#include "server/storage/Connection.h"

namespace lumetra::server::Users {

/// Addresses that differ only in letter case are the same account.
QString keyOf(const QString& email);

/// Of a row with the columns of the table `users`.
PcbUser recordOf(const Row& row);
PcbUser get(Connection& db, qint64 id);
std::optional<PcbUser> findByEmail(Connection& db, const QString& email);

/// Nothing when the address is taken. With an empty `passwordHash` no password opens the account.
std::optional<qint64> create(Connection& db, const QString& name, const QString& email, const QString& passwordHash);
/// False when the address is another user's.
bool changeEmail(Connection& db, qint64 id, const QString& email);

} // namespace lumetra::server::Users
