/*
 * Answers the HTTP requests that list, show, create, edit, trash, restore and duplicate projects,
 * and clears away copies that were never finished. Reads go through one query that joins projects
 * to the caller's memberships, so a project of others looks the same as one that does not exist.
 * Edits to an existing project first take its lock through `Membership::lock`, inside the
 * transaction that makes the change. Duplicating spreads over many short transactions instead: the
 * new project is listed in `unfinished_copies` until its last transaction gives it an owner, and
 * whatever stays listed too long is discarded.
 */
#include "base/Guid.h"
#include "protocol/ProjectMeta.h"
#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/projects/History.h"

namespace lumetra::server {

namespace {

constexpr int MAX_TEXT_LENGTH = 1000;
// Seven characters, which a copy's name makes room for: a name of 1000 characters is cut to 993
// before this is added, and so stays within MAX_TEXT_LENGTH.
constexpr QLatin1StringView COPY_SUFFIX(" (copy)");

/// The projects of the user that is bound first; a condition follows.
const std::string OWN_RECORDS =
    "SELECT p.*, m.access, (SELECT COUNT(*) FROM images i WHERE i.project_id = p.id AND i.type <> 'COVER') AS images "
    "FROM members m JOIN projects p ON p.id = m.project_id WHERE m.user_id = ? AND ";

// Needs a row of OWN_RECORDS, since `access` and `images` are not columns of the projects table
// and `Row` throws on a column it does not have. `trashed` serves twice: zero means not trashed,
// anything else is the time at which it was.
ProjectMeta recordOf(const Row& row) {
    return {.id = int(row.integer("id")),
            .uuid = row.text("uuid"),
            .active = true,
            .name = row.text("name"),
            .description = row.text("description"),
            .created = dateText(row.integer("created")),
            .lastModified = dateText(row.integer("modified")),
            .currentAccess = row.text("access"),
            .imageUuid = row.text("cover_uuid"),
            .syncInfoV2 =
                SyncInfoV2{row.integer("last_stamp"), row.text("last_snippet_uuid"), int(row.integer("snippet_count"))},
            .imagesCount = int(row.integer("images")),
            .deleted = row.integer("trashed") != 0,
            .deletedDate = dateText(row.integer("trashed")),
            .evolutionLevel = int(row.integer("evolution_level"))};
}

/// With the gallery, which the lists leave out.
ProjectMeta fullRecord(Call& call, const QString& uuid) {
    // The user id is bound first because OWN_RECORDS holds the first placeholder. Trashed projects
    // are found too.
    const auto row = call.db.selectOne(OWN_RECORDS + "p.uuid = ?", {call.userId(), uuid});
    if (!row)
        throw Refusal(Errors::V3_PROJECT_NOT_EXISTS_OR_NOT_OWNED_BY_YOU);
    ProjectMeta project = recordOf(*row);
    // The same filter as the count in OWN_RECORDS: a project with a cover and two other pictures
    // has an `imagesCount` of 2 and two entries here.
    for (const Row& image :
         call.db.select("SELECT uuid, created, type FROM images WHERE project_id = ? AND type <> 'COVER' ORDER BY id",
                        {project.id})) {
        project.images.push_back({image.text("uuid"), dateText(image.integer("created")),
                                  PcbEnumParser::parse<PcbImage::Type>(image.text("type"))});
    }
    return project;
}

HttpResponse getList(Call& call) {
    // In the order of `ProjectListType`.
    constexpr std::array CONDITIONS{"m.access = 'OWNER' AND p.trashed = 0", "m.access <> 'OWNER' AND p.trashed = 0",
                                    "m.access = 'OWNER' AND p.trashed <> 0"};
    const auto type = projectListTypeOf(call.text("state"));
    if (!type)
        throw Call::badParameter("state", "is not a known value");
    std::vector<ProjectMeta> projects;
    // The enumerator is the index, so a new list type needs its condition at the same position;
    // `at` throws if there is none. A trashed project appears for its owner alone, as no condition
    // covers other members' trashed ones. Highest id first.
    for (const Row& row :
         call.db.select(OWN_RECORDS + CONDITIONS.at(size_t(*type)) + " ORDER BY p.id DESC", {call.userId()}))
        projects.push_back(recordOf(row));
    return reply(toJson(projects));
}

HttpResponse getMeta(Call& call) {
    return reply(toJson(fullRecord(call, call.text("uuid"))));
}

/// A project of the caller's, still without a history.
Membership create(Call& call, const QString& name, const QString& description, int evolutionLevel) {
    // Call it inside a transaction: otherwise `change` would commit each insert by itself, and a
    // failure between them would leave a project without an owner. The member row has to precede
    // the lookup at the end, which demands the owner's right.
    const QString uuid = newGuid();
    const auto rows =
        call.db.change("INSERT INTO projects (uuid, name, description, evolution_level, created, modified) "
                       "VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
                       {uuid, name, description, evolutionLevel, now(), now()});
    call.db.change("INSERT INTO members (project_id, user_id, access, created) VALUES (?, ?, 'OWNER', ?)",
                   {rows.at(0).integer("id"), call.userId(), now()});
    return Membership::require(call, uuid, Right::Own);
}

HttpResponse pushMeta(Call& call) {
    const QString name = call.text("name", MAX_TEXT_LENGTH);
    const QString description = call.text("description", MAX_TEXT_LENGTH);
    QString uuid = call.text("uuid");

    Transaction transaction(call.db);
    // An empty uuid asks for a new project. `evolutionLevel` is read only then; an edit leaves the
    // stored level alone.
    if (uuid.isEmpty()) {
        const Membership project =
            create(call, name, description, int(call.integer("evolutionLevel", EVOLUTION_LEVEL)));
        // A client with an empty history would name no project in its heartbeat, and so never hear of others' edits.
        History::append(call.db, project, {newGuid(), call.userId(), R"({"objects":[]})", dateText(now()), {}, true});
        uuid = project.projectUuid;
    } else {
        // The lock is taken while the arguments are built, hence before the update runs. If it
        // throws, the transaction rolls back.
        call.db.change("UPDATE projects SET name = ?, description = ?, modified = ? WHERE id = ?",
                       {name, description, now(), Membership::lock(call, uuid, Right::Edit).projectId});
    }
    transaction.commit();
    return reply(toJson(fullRecord(call, uuid)));
}

HttpResponse replyWith(DeletionState state) {
    return reply(toJson(PcbEnumParser::nameOf(state)));
}

// Deletes in two steps: the first request stamps `trashed` with the time, a second one on the same
// project removes it for good.
HttpResponse deleteMeta(Call& call) {
    const QString uuid = call.text("uuid");
    Transaction transaction(call.db);
    // A project that is gone is refused as one that is not the caller's, which tells nobody whether it ever existed.
    const Membership project = Membership::lock(call, uuid, Right::Own);
    if (project.isTrashed) {
        // Preferences refer to the project by uuid rather than by id, and those of all its users
        // go.
        call.db.change("DELETE FROM preferences WHERE project_uuid = ?", {uuid});
        call.db.change("DELETE FROM projects WHERE id = ?", {project.projectId});
    } else {
        call.db.change("UPDATE projects SET trashed = ? WHERE id = ?", {now(), project.projectId});
    }
    transaction.commit();
    // `isTrashed` was read before the change, so it still tells which of the two branches ran.
    return replyWith(project.isTrashed ? DeletionState::REMOVED : DeletionState::MOVED_TO_TRASH);
}

HttpResponse restoreMeta(Call& call) {
    Transaction transaction(call.db);
    call.db.change("UPDATE projects SET trashed = 0 WHERE id = ?",
                   {Membership::lock(call, call.text("uuid"), Right::Own).projectId});
    transaction.commit();
    return replyWith(DeletionState::RESTORED);
}

/// A copy whose parts have not been touched for so long has lost the request that made it.
constexpr qint64 ABANDONED_COPY_SECONDS = qint64(10) * 60;

/// One picture in each transaction, since each may be large.
void copyImages(Connection& db, qint64 sourceId, qint64 targetId, const std::function<void()>& inEach) {
    // Only ids and types are fetched here; the contents are copied within the database.
    for (const Row& image : db.select("SELECT id, type FROM images WHERE project_id = ? ORDER BY id", {sourceId})) {
        const QString uuid = newGuid();
        Transaction transaction(db);
        db.change("INSERT INTO images (uuid, project_id, type, mime_type, created, content, cleaned) "
                  "SELECT CAST(? AS TEXT), CAST(? AS BIGINT), type, mime_type, created, content, cleaned FROM images "
                  "WHERE id = ?",
                  {uuid, targetId, image.integer("id")});
        // The project row names its cover by uuid, and the copied picture has a new one.
        if (image.text("type") == "COVER")
            db.change("UPDATE projects SET cover_uuid = ? WHERE id = ?", {uuid, targetId});
        // Inside the transaction, so that the picture and the renewed time are stored together.
        inEach();
        transaction.commit();
    }
}

/// Piece by piece, so that no writer waits long for the removal of a large project.
void discardCopy(Connection& db, qint64 projectId) {
    // Expects no open transaction, so that `change` commits each picture's removal separately. The
    // project row goes last: after an interruption it is still there for another attempt.
    History::discard(db, projectId);
    for (const Row& image : db.select("SELECT id FROM images WHERE project_id = ?", {projectId}))
        db.change("DELETE FROM images WHERE id = ?", {image.integer("id")});
    db.change("DELETE FROM projects WHERE id = ?", {projectId});
}

/// SQLite lets one writer at a time, and a large project takes seconds to copy. So the copy is made in short
/// transactions, and becomes the caller's only once it is whole; until then nobody can reach it.
HttpResponse duplicateProject(Call& call) {
    Membership source;
    ProjectMeta original;
    qint64 copyId = 0;
    QString copyUuid = newGuid();
    {
        Transaction transaction(call.db);
        source = Membership::lock(call, call.text("uuid"), Right::Read);
        original = fullRecord(call, source.projectUuid);
        copyId = call.db
                     .change("INSERT INTO projects (uuid, name, description, evolution_level, created, modified) "
                             "VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
                             {copyUuid, original.name.left(MAX_TEXT_LENGTH - COPY_SUFFIX.size()) + COPY_SUFFIX,
                              original.description, original.evolutionLevel, now(), now()})
                     .at(0)
                     .integer("id");
        // In the same transaction as the project row, so that a copy cut short by a crash can
        // still be found by `removeAbandonedCopies`.
        call.db.change("INSERT INTO unfinished_copies (project_id, touched) VALUES (?, ?)", {copyId, now()});
        transaction.commit();
    }

    // No transaction may be open here, because `copyImages` begins its own and they do not nest.
    try {
        const auto touch = [&] {
            call.db.change("UPDATE unfinished_copies SET touched = ? WHERE project_id = ?", {now(), copyId});
        };
        History::copy(call.db, source, copyId, touch);
        copyImages(call.db, source.projectId, copyId, touch);

        Transaction transaction(call.db);
        // Each snippet up to the end that was looked up stays as it is while the project does.
        if (!call.db.selectOne("SELECT id FROM projects WHERE id = ?", {source.projectId}))
            throw Refusal(Errors::V3_PROJECT_NOT_EXISTS_OR_NOT_OWNED_BY_YOU);
        History::recordCopy(call.db, source, copyId);
        // Only the caller's own preferences are carried over, not those of other members.
        call.db.change("INSERT INTO preferences (user_id, type, project_uuid, created, updated, content) "
                       "SELECT user_id, type, CAST(? AS TEXT), created, updated, content FROM preferences "
                       "WHERE project_uuid = ? AND user_id = ?",
                       {copyUuid, source.projectUuid, call.userId()});
        call.db.change("INSERT INTO members (project_id, user_id, access, created) VALUES (?, ?, 'OWNER', ?)",
                       {copyId, call.userId(), now()});
        // Committed together with the owner's row above: the copy either has its owner or is still
        // listed as unfinished.
        call.db.change("DELETE FROM unfinished_copies WHERE project_id = ?", {copyId});
        transaction.commit();
    } catch (...) {
        try {
            // Unwinding has already rolled back a transaction that was open when the error came,
            // so the removal can begin its own.
            discardCopy(call.db, copyId);
        } catch (const std::exception&) {
            // Removed later, as an abandoned copy.
        }
        // Passes on the error that stopped the copy, even if discarding it failed as well.
        throw;
    }
    return reply(toJson(copyUuid));
}

} // namespace

// With a limit of 600 seconds, a copy last touched 9 minutes ago is left to its request, and one
// touched 11 minutes ago is discarded. An error ends the loop, and the copies not yet reached stay
// listed for the next call.
void removeAbandonedCopies(Connection& db) {
    for (const Row& copy : db.select("SELECT project_id FROM unfinished_copies WHERE touched < ?",
                                     {secondsFromNow(-ABANDONED_COPY_SECONDS)}))
        discardCopy(db, copy.integer("project_id"));
}

// The requests whose work grows with the size of a project, deleting and duplicating, go to the
// bulk lane.
void addProjectRoutes(Router& router) {
    router.get(ApiPaths::GET_PROJECT_LIST, getList);
    router.get(ApiPaths::GET_META, getMeta);
    router.post(ApiPaths::PUSH_META, pushMeta);
    router.post(ApiPaths::DELETE_META, deleteMeta, {.lane = Lane::Bulk});
    router.post(ApiPaths::RESTORE_META, restoreMeta);
    router.post(ApiPaths::DUPLICATE_PROJECT, duplicateProject, {.lane = Lane::Bulk});
}

} // namespace lumetra::server
