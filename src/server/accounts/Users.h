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

/// Whether the address is known to be its owner's. Without a mail server, anybody can register any address, or
/// change theirs to it.
enum class Address { Unconfirmed, Confirmed };

/// Nothing when the address is taken. With an empty `passwordHash` no password opens the account.
std::optional<qint64> create(Connection& db, const QString& name, const QString& email, const QString& passwordHash,
                             Address address);
/// False when the address is another user's. Another address than the one before is as `address` says.
bool changeEmail(Connection& db, qint64 id, const QString& email, Address address);
/// Counts the user's address as its owner's. True when it did not count so before.
bool confirmAddress(Connection& db, qint64 id);

} // namespace lumetra::server::Users
