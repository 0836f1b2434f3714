#pragma once

#include "server/storage/Connection.h"

namespace lumetra::server {

struct Session {
    qint64 id = 0;
    qint64 userId = 0;
};

namespace Sessions {

inline constexpr auto COOKIE = "JSESSIONID";

/// Gives the token for the cookie. `device` is the JSON of a `Device`.
QByteArray open(Connection& db, qint64 userId, const QByteArray& device, int lifetimeSeconds);
void renew(Connection& db, const Session& session, const QByteArray& device, int lifetimeSeconds);
std::optional<Session> find(Connection& db, const QByteArray& token);

} // namespace Sessions

} // namespace lumetra::server
