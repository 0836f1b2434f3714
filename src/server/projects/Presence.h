#pragma once

#include "server/api/Router.h"
#include "server/projects/Membership.h"
#include "server/storage/SharedRun.h"

namespace lumetra::server {

/// The heartbeat, and who has which project open.
///
/// Nearly every heartbeat changes nothing but the time at which its session was last seen. Those times are gathered and
/// written together by `flush`, so that a heartbeat does not wait for the database's writers. `flush` also removes the
/// sessions that have fallen silent; that is how one leaves without saying so.
///
/// The heartbeats that do change a session's row, as when thousands of clients come at once, queue the change, and
/// one of them writes all that are queued in one transaction while the others wait for it. On SQLite, where each
/// transaction waits its turn behind every other writer, a transaction each would hold them up for seconds.
class Presence {
public:
    static constexpr std::chrono::milliseconds FLUSH_INTERVAL{250};

    void addRoutes(Router& router);
    void flush(Connection& db);

    /// For a client that loads a project from scratch: it has forgotten who else is there.
    void enterAnew(Connection& db, const Session& session);

private:
    /// A session's row as it is to be, or without `entry`, the same row with no company known.
    struct Change {
        struct Entry {
            qint64 projectId = 0;
            QString instanceId;
            qint64 entered = 0;
            qint64 seen = 0;
            qint64 updates = 0;
            QString knownCompany;
        };
        qint64 sessionId = 0;
        std::optional<Entry> entry;
    };

    HttpResponse heartbeat(Call& call);
    /// Whether the caller's idea of who is there is out of date.
    bool stay(Call& call, const Membership& project, const std::optional<Row>& known);
    /// Returns once `change` is in the database, or throws `DatabaseError`.
    void write(Connection& db, Change change);
    /// The changes queued so far, in one transaction.
    bool writeQueued(Connection& db);

    std::mutex m_mutex;
    /// By session id. Ordered, so that two processes lock the rows in the same order.
    std::map<qint64, qint64> m_seen;

    std::mutex m_queueMutex;
    /// In the order in which they came.
    std::vector<Change> m_queued;
    SharedRun m_writes;
};

} // namespace lumetra::server
