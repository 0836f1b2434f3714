/*
 * Finds out what the caller may do in a project and refuses what goes beyond it. `find` reads the
 * project and the caller's row in `members` with one query, `require` turns a missing row or too
 * weak an access into a `Refusal`, and `lock` puts a row lock before the same steps. The result is
 * a copy of the state at that moment, so a writer must get it from `lock` and use it before its
 * transaction ends.
 */
#include "server/projects/Membership.h"

#include "server/accounts/Users.h"

namespace lumetra::server {

// The join yields no row for an unknown project and none for a caller who is not a member, so
// `require` cannot tell the two apart and answers both alike.
std::optional<Membership> Membership::find(Call& call, const QString& projectUuid) {
    const auto row = call.db.selectOne(
        "SELECT p.id, p.name, m.access, p.trashed, p.last_stamp, p.last_snippet_uuid, p.snippet_count, p.head_stamp "
        "FROM projects p JOIN members m ON m.project_id = p.id WHERE p.uuid = ? AND m.user_id = ?",
        {projectUuid, call.userId()});
    if (!row)
        return std::nullopt;
    // The values are matched by position, so their order must follow that of the fields.
    return Membership{row->integer("id"),
                      projectUuid,
                      row->text("name"),
                      PcbEnumParser::tryParse<AccessControll>(row->text("access")).value(),
                      row->integer("trashed") != 0,
                      {row->integer("last_stamp"), row->text("last_snippet_uuid"), int(row->integer("snippet_count"))},
                      row->integer("head_stamp")};
}

Membership Membership::require(Call& call, const QString& projectUuid, Right right) {
    const auto membership = find(call, projectUuid);
    if (!membership)
        throw Refusal(Errors::V3_PROJECT_NOT_EXISTS_OR_NOT_OWNED_BY_YOU);
    // Access comes before the trash, so a reader who tries to edit a trashed project is told of
    // the missing right.
    membership->requireAccess(right);
    // `Right::Own` is left out so that the owner can still restore or delete a trashed project.
    if (right == Right::Edit || right == Right::Administer)
        membership->requireChangeable();
    return *membership;
}

void Membership::requireAccess(Right right) const {
    if (has(right))
        return;
    if (right == Right::Edit)
        throw Refusal(Errors::V3_NO_EDIT_ACCESS_TO_PROJECT);
    if (right == Right::Administer)
        throw Refusal(Errors::V3_COLLABORATOR_DENIED_MODIFY_COLLABORATORS);
    throw Refusal(Errors::V3_ADMIN_ACCESS_NEEDED, "Only the owner of the project can do this.");
}

void Membership::requireChangeable() const {
    if (isTrashed)
        throw Refusal(Errors::V3_NO_EDIT_ACCESS_TO_PROJECT, "The project is in the trash. Restore it to change it.");
}

Membership Membership::lock(Call& call, const QString& projectUuid, Right right) {
    // SQLite's transactions shut out every other writer from their start.
    if (call.db.isPostgres())
        call.db.select("SELECT id FROM projects WHERE uuid = ? {FOR UPDATE}", {projectUuid});
    // Must follow the lock: read earlier, the stamps could be changed by another writer while this
    // one waits. An unknown uuid locks no row and is refused here.
    return require(call, projectUuid, right);
}

// The comparisons rely on the order of the enumerators in `Right`: an admin gets Read, Edit and
// Administer, but not Own.
bool Membership::has(Right right) const {
    switch (access) {
    case AccessControll::OWNER:
        return true;
    case AccessControll::ADMIN:
        return right <= Right::Administer;
    case AccessControll::EDITOR:
        return right <= Right::Edit;
    case AccessControll::READER:
        return right == Right::Read;
    case AccessControll::NO_ACCESS:
        break;
    }
    return false;
}

std::vector<ProjectCollaborator> Membership::collaborators(Connection& db) const {
    std::vector<ProjectCollaborator> records;
    // The member's id is renamed because `u.*` already brings the user's `id`.
    for (const Row& row : db.select("SELECT u.*, m.id AS member_id, m.created AS joined, m.access FROM members m "
                                    "JOIN users u ON u.id = m.user_id WHERE m.project_id = ? ORDER BY m.id",
                                    {projectId})) {
        records.push_back({.id = int(row.integer("member_id")),
                           .active = true,
                           .user = Users::recordOf(row),
                           .projectUuid = projectUuid,
                           .created = dateText(row.integer("joined")),
                           .accessControll = row.text("access")});
    }
    return records;
}

} // namespace lumetra::server
