/*
 * Stores and returns preference texts, one row for each combination of user, type and project, and
 * looks up named parameters in the server settings. Reading and saving take their key from the
 * same function, which also checks the user's right to the project, so neither can skip that
 * check.
 */
#include "protocol/UserPreference.h"
#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/projects/Membership.h"

namespace lumetra::server {

namespace {

/// User, type and project (empty for none). Settings are the user's own, so reading the project is right enough.
QVariantList keyOf(Call& call) {
    const auto type = call.enumeration<UserPreferenceType>("type");
    const QString projectUuid = call.text("projectUuid");
    if (!projectUuid.isEmpty())
        Membership::require(call, projectUuid, Right::Read);
    // The order counts: these values are bound by position to the first three placeholders of both
    // statements, and saving appends its own three after them.
    return {call.userId(), PcbEnumParser::nameOf(type), projectUuid};
}

HttpResponse replyWith(const Row& row) {
    const UserPreference preference{.id = int(row.integer("id")),
                                    .active = true,
                                    .created = dateText(row.integer("created")),
                                    .updated = dateText(row.integer("updated")),
                                    .type = row.text("type")};
    return reply(withRawText(preference, "data", row.bytes("content")));
}

HttpResponse getPreferences(Call& call) {
    const auto row =
        call.db.selectOne("SELECT * FROM preferences WHERE user_id = ? AND type = ? AND project_uuid = ?", keyOf(call));
    // Nothing saved yet is no error; the reply is just empty.
    return row ? replyWith(*row) : reply();
}

HttpResponse savePreferences(Call& call) {
    // A second save under the same key runs into the conflict and updates the row in place: `id`
    // and `created` stay as they were, `updated` and `content` take the new values. `RETURNING`
    // yields the row after an insert and an update alike, so `rows` has a first element.
    const auto rows = call.db.change(
        "INSERT INTO preferences (user_id, type, project_uuid, created, updated, content) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (project_uuid, user_id, type) DO UPDATE SET updated = excluded.updated, content = "
        "excluded.content "
        "RETURNING *",
        keyOf(call) + QVariantList{now(), now(), call.utf8("data")});
    return replyWith(rows.at(0));
}

HttpResponse getRemoteParameter(Call& call) {
    const auto found = call.settings.remoteParameters.find(call.text("key"));
    // An unknown key gets an empty reply, not an error.
    return found == call.settings.remoteParameters.end() ? reply() : reply(toJson(*found));
}

} // namespace

void addPreferenceRoutes(Router& router) {
    router.get(ApiPaths::GET_PREFERENCES, getPreferences);
    router.post(ApiPaths::SAVE_PREFERENCES, savePreferences, {.lane = Lane::Writing, .bodyLimit = MEGABYTE});
    router.get(ApiPaths::GET_REMOTE_PARAMETER, getRemoteParameter);
}

} // namespace lumetra::server
