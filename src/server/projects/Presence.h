#pragma once

#include "server/api/Router.h"
#include "server/projects/Membership.h"

namespace lumetra::server {

/// The heartbeat, and who has which project open.
///
/// Nearly every heartbeat changes nothing but the time at which its session was last seen. Those times are gathered and
/// written together by `flush`, so that a heartbeat does not wait for the database's writers. `flush` also removes the
/// sessions that have fallen silent; that is how one leaves without saying so.
class Presence {
public:
    static constexpr std::chrono::milliseconds FLUSH_INTERVAL{250};

    void addRoutes(Router& router);
    void flush(Connection& db);

    /// For a client that loads a project from scratch: it has forgotten who else is there.
    static void enterAnew(Connection& db, const Session& session);

private:
    HttpResponse heartbeat(Call& call);
    /// Whether the caller's idea of who is there is out of date.
    bool stay(Call& call, const Membership& project, const std::optional<Row>& known);

    std::mutex m_mutex;
    /// By session id. Ordered, so that two processes lock the rows in the same order.
    std::map<qint64, qint64> m_seen;
};

} // namespace lumetra::server
