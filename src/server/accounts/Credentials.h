#pragma once

#include "server/api/Call.h"

/// A user's password digest, and the further ones that Google sign-ins leave for their devices' silent sign-in.
namespace lumetra::server::Credentials {

/// What is stored for the request's "password". Slow, so call it outside a transaction.
QString hashOfPassword(const Call& call);
/// What is stored for the request's "password" as a further credential of that user. As slow.
QString hashOfFurther(const Call& call, const QString& userUuid);

/// The user whom `email` and the request's "password" name. After several failures from one peer this throws a
/// `Refusal` without looking, for a time that doubles with each further failure.
std::optional<qint64> verify(Call& call, const QString& email);

/// Whom a password opened, and what the account's own password hash was as it was checked.
struct Match {
    qint64 userId = 0;
    QString passwordHash;
};
/// As `verify`.
std::optional<Match> check(Call& call, const QString& email);
/// Stamps the sign-in of the user in the transaction that opens its session. False, with nothing stamped, when the
/// password that `match` was checked beside has been replaced since, together with the sessions: by a reset, or by a
/// Google sign-in that took the account for the owner of its address. A check under way then must not open one again.
bool stampSignIn(Connection& db, qint64 userId, const std::optional<Match>& match);

/// `hash` is of `hashOfFurther`.
void addFurther(Connection& db, qint64 userId, const QString& hash);
/// Also ends the user's sessions and drops the further credentials. A new password comes only from the owner of the
/// address, so it counts as confirmed from then on.
void replacePassword(Connection& db, qint64 userId, const QString& hash);
/// For a sign-in by the owner of the user's address, as Google tells: where nobody has confirmed that address before,
/// whoever registered it may have been somebody else, so the password, further credentials and sessions go, the
/// request's own session among them.
void takeForOwner(Call& call, qint64 userId);

} // namespace lumetra::server::Credentials
