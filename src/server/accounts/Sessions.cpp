/*
 * Keeps sign-ins in the `sessions` table and matches a request's token to one of them. The table
 * holds only a fingerprint of the token, so `open` hands out the token itself once, and `find` has
 * to fingerprint what it is given before it can match a row.
 */
#include "server/accounts/Sessions.h"

#include "server/accounts/Secrets.h"
#include "server/api/Time.h"

namespace lumetra::server::Sessions {

QByteArray open(Connection& db, qint64 userId, const QByteArray& device, int lifetimeSeconds) {
    QByteArray token = Secrets::newToken();
    db.change("INSERT INTO sessions (token_hash, user_id, created, expires, device) VALUES (?, ?, ?, ?, ?)",
              {Secrets::fingerprint(token), userId, now(), secondsFromNow(lifetimeSeconds), device});
    return token;
}

// The token stays valid as it is; the new expiry counts from now and not from the old one.
void renew(Connection& db, const Session& session, const QByteArray& device, int lifetimeSeconds) {
    db.change("UPDATE sessions SET expires = ?, device = ? WHERE id = ?",
              {secondsFromNow(lifetimeSeconds), device, session.id});
}

std::optional<Session> find(Connection& db, const QByteArray& token) {
    if (token.isEmpty())
        return std::nullopt;
    const auto row = db.selectOne("SELECT id, user_id FROM sessions WHERE token_hash = ? AND expires > ?",
                                  {Secrets::fingerprint(token), now()});
    return row ? std::optional(Session{row->integer("id"), row->integer("user_id")}) : std::nullopt;
}

} // namespace lumetra::server::Sessions
