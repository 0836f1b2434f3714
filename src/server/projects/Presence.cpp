#include "server/projects/Presence.h"

#include "base/TextFormat.h"
#include "protocol/Heartbeat.h"
#include "protocol/OnlineState.h"

namespace lumetra::server {

namespace {

constexpr int LIFETIME_SECONDS = 5;
/// Rows written in one transaction, so that a push waits for no more than these.
constexpr size_t ROWS_AT_ONCE = 500;

/// A text that changes whenever somebody else enters or leaves. It does not depend on the times at which the others
/// were seen, which reach the database late when it is busy: a session leaves when `Presence::flush` removes it.
QString companyOf(Call& call, const Membership& project) {
    const auto row = call.db.selectOne("SELECT COUNT(*) AS sessions, SUM(session_id) AS ids, MAX(entered) AS latest "
                                       "FROM presence WHERE project_id = ? AND session_id <> ?",
                                       {project.projectId, call.session->id});
    return formatText("{0}/{1}/{2}", row->integer("sessions"), row->integer("ids"), row->integer("latest"));
}

void leave(Call& call) {
    Transaction transaction(call.db, Durability::Relaxed);
    call.db.change("DELETE FROM presence WHERE session_id = ?", {call.session->id});
    transaction.commit();
}

OnlineState stateOf(const Row& row, const ProjectCollaborator& collaborator) {
    OnlineState state{.id = int(row.integer("session_id")),
                      .active = true,
                      .created = dateText(row.integer("entered")),
                      .updated = dateText(row.integer("seen")),
                      .user = collaborator.user,
                      .instanceId = row.text("instance_id"),
                      .projectUuid = collaborator.projectUuid,
                      .updateCounter = int(row.integer("updates")),
                      .device = fromJson<Device>(JsonUtil::parse(row.bytes("device")).value()).value(),
                      .collaborator = collaborator,
                      .userImageUuid = collaborator.user.imageUuid};
    state.device.active = state.device.available = true;
    state.device.lastActive = state.updated;
    return state;
}

HttpResponse whoIsOnline(Call& call) {
    const Membership project = Membership::require(call, call.text("projectUuid"), Right::Read);
    const auto collaborators = project.collaborators(call.db);
    std::vector<OnlineState> states;
    // A device that has signed in again is there with both its sessions for a moment.
    QSet<std::pair<int, QString>> listed;
    for (const Row& row :
         call.db.select("SELECT p.*, s.user_id, s.device FROM presence p JOIN sessions s ON s.id = p.session_id "
                        "WHERE p.project_id = ? ORDER BY p.entered, p.session_id",
                        {project.projectId})) {
        const std::pair device(int(row.integer("user_id")), row.text("instance_id"));
        const auto member =
            std::ranges::find(collaborators, device.first, [](const auto& each) { return each.user.id; });
        if (member != collaborators.end() && !listed.contains(device))
            states.push_back(stateOf(row, *member));
        listed.insert(device);
    }
    return reply(toJson(states));
}

} // namespace

void Presence::addRoutes(Router& router) {
    router.get(ApiPaths::HEARTBEAT, [this](Call& call) { return heartbeat(call); });
    router.get(ApiPaths::WHO_IS_ONLINE, whoIsOnline);
}

HttpResponse Presence::heartbeat(Call& call) {
    const auto project = Membership::find(call, call.text("projectUuid"));
    const auto known = call.db.selectOne("SELECT * FROM presence WHERE session_id = ?", {call.session->id});
    std::vector<ResponseAction> actions;
    if (project) {
        if (project->history.lastCommitMillis > call.integer("lastCommitMillis", 0))
            actions.push_back(ResponseAction::PROJECT_SYNC);
        if (stay(call, *project, known))
            actions.push_back(ResponseAction::COLLAB_SYNC);
    } else if (known) {
        leave(call);
    }
    return HttpResponse::text(HeartbeatReply::write(actions));
}

bool Presence::stay(Call& call, const Membership& project, const std::optional<Row>& known) {
    const bool wasThere = known && known->integer("project_id") == project.projectId;
    const QString company = companyOf(call, project);
    if (wasThere && known->text("known_company") == company) {
        const std::scoped_lock lock(m_mutex);
        m_seen[call.session->id] = now();
        return false;
    }

    write(call.db, {call.session->id, Change::Entry{.projectId = project.projectId,
                                                    .instanceId = call.text("instanceId"),
                                                    .entered = wasThere ? known->integer("entered") : now(),
                                                    .seen = now(),
                                                    .updates = wasThere ? known->integer("updates") + 1 : 0,
                                                    .knownCompany = company}});
    return true;
}

void Presence::write(Connection& db, Change change) {
    {
        const std::scoped_lock lock(m_queueMutex);
        m_queued.push_back(std::move(change));
    }
    if (!m_writes.await([&] { return writeQueued(db); }))
        throw DatabaseError("database: cannot store who is there");
}

bool Presence::writeQueued(Connection& db) {
    std::optional<Transaction> transaction(std::in_place, db, Durability::Relaxed);
    std::unique_lock lock(m_queueMutex);
    std::vector<Change> changes = std::exchange(m_queued, {});
    lock.unlock();
    // In the order of the rows, as `flush` does, so that two processes never wait for each other; those of one session
    // in the order in which they came.
    std::ranges::stable_sort(changes, std::less(), &Change::sessionId);
    for (size_t index = 0; index < changes.size(); ++index) {
        if (index > 0 && index % ROWS_AT_ONCE == 0) {
            transaction->commit();
            transaction.emplace(db, Durability::Relaxed);
        }
        const Change& change = changes[index];
        if (!change.entry) {
            db.change("UPDATE presence SET known_company = '' WHERE session_id = ?", {change.sessionId});
            continue;
        }
        const Change::Entry& entry = *change.entry;
        // A session or project that has gone meanwhile takes its row with it, and fails nobody else's change.
        db.change("INSERT INTO presence (session_id, project_id, instance_id, entered, seen, updates, known_company) "
                  "SELECT s.id, p.id, ?, ?, ?, ?, ? FROM sessions s, projects p WHERE s.id = ? AND p.id = ? "
                  "ON CONFLICT (session_id) DO UPDATE SET "
                  "project_id = excluded.project_id, instance_id = excluded.instance_id, entered = excluded.entered, "
                  "seen = excluded.seen, updates = excluded.updates, known_company = excluded.known_company",
                  {entry.instanceId, entry.entered, entry.seen, entry.updates, entry.knownCompany, change.sessionId,
                   entry.projectId});
    }
    transaction->commit();
    return true;
}

void Presence::flush(Connection& db) {
    std::unique_lock lock(m_mutex);
    const auto seen = std::exchange(m_seen, {});
    lock.unlock();
    const qint64 taken = now();

    // The silent leave only once all that was seen is written.
    auto next = seen.begin();
    for (bool isWritten = false; !isWritten;) {
        Transaction transaction(db, Durability::Relaxed);
        for (size_t rows = 0; next != seen.end() && rows < ROWS_AT_ONCE; ++next, ++rows)
            db.change("UPDATE presence SET seen = ?, updates = updates + 1 WHERE session_id = ? AND seen < ?",
                      {next->second, next->first, next->second});
        isWritten = next == seen.end();
        // Counted from when these times were taken, and not from now, so that a flush that waited for the database
        // takes away nobody who was there meanwhile.
        if (isWritten)
            db.change("DELETE FROM presence WHERE seen < ?", {taken - qint64(LIFETIME_SECONDS) * 1000});
        transaction.commit();
    }
}

void Presence::enterAnew(Connection& db, const Session& session) {
    write(db, {session.id, std::nullopt});
}

} // namespace lumetra::server
