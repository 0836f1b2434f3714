/*
 * Serves the requests that add a snippet to a project, read its history or move its head. The
 * handlers that write open a transaction and then take the project through `Membership::lock`, so
 * the stamps and the head they read still hold when they write, and a refusal thrown on the way
 * leaves before the commit. The handlers that only read go through `Membership::require` without a
 * transaction of their own. Undo, redo and the direct move all end in `markHead`.
 */
#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/projects/History.h"

namespace lumetra::server {

namespace {

constexpr int MAX_FIELD_LENGTH = 100;

// Both checks run before `pushAction` opens its transaction, so a push without usable content or
// uuid never takes the project's lock. `isInitial` is not given here and keeps its default, false.
History::Entry entryOf(const Call& call) {
    History::Entry entry{call.text("snippetUuid", MAX_FIELD_LENGTH), call.userId(), call.bytes("snippet"),
                         call.text("createdClient", MAX_FIELD_LENGTH), call.text("undoPair", MAX_FIELD_LENGTH)};
    if (entry.content.isEmpty())
        throw Refusal(Errors::V3_SNIPPET_ERROR_NO_CONTENT);
    if (entry.uuid.isEmpty() || !entry.content.isValidUtf8())
        throw Refusal(Errors::V3_SNIPPET_ERROR);
    return entry;
}

HttpResponse pushAction(Call& call) {
    const History::Entry entry = entryOf(call);
    Transaction transaction(call.db);
    // Asks the lock for `Right::Read` only. With `Right::Edit` it would refuse a trashed project
    // at once, before the repeat of a push that is already stored could be answered. The right to
    // edit is checked next, without regard to the trash.
    const Membership project = Membership::lock(call, call.text("uuid"), Right::Read);
    project.requireAccess(Right::Edit);
    if (const auto known =
            call.db.selectOne("SELECT author_id, content FROM snippets WHERE project_id = ? AND uuid = ?",
                              {project.projectId, entry.uuid})) {
        // The same uuid with another author or other content is a different snippet, not a repeat.
        // `createdClient` and `undoPair` are not compared.
        if (known->integer("author_id") != entry.authorId || known->bytes("content") != entry.content)
            throw Refusal(Errors::V3_SNIPPET_PERSIST_ERROR);
        // The repeat of a push whose reply was lost, which is stored even if the project has been trashed since.
        // Committing waits for the disk, as the first push may still do.
        transaction.commit();
        return reply(toJson(project.history));
    }
    project.requireChangeable();
    const SyncInfoV2 history = History::append(call.db, project, entry);
    transaction.commit();
    return reply(toJson(history));
}

HttpResponse getSyncInfo(Call& call) {
    return reply(toJson(Membership::require(call, call.text("uuid"), Right::Read).history));
}

HttpResponse getActions(Call& call) {
    const Membership project = Membership::require(call, call.text("uuid"), Right::Read);
    // The upper bound is the last stamp read with the membership, so a snippet appended between
    // the two queries is left out.
    return replyWithText(
        History::read(call.db, project, call.integer("lastCommitMillis", 0), project.history.lastCommitMillis));
}

/// The head is only a mark on one snippet. Moving it takes nothing from the history, and a push puts it at the end.
void markHead(Connection& db, const Membership& project, const Row& snippet) {
    db.change("UPDATE projects SET head_stamp = ? WHERE id = ?", {snippet.integer("stamp"), project.projectId});
}

// `neighbourQuery` takes the project's id and the head's stamp, in that order, and must yield
// `stamp` and `uuid`. With stamps 10, 20 and 30 and the head at 20, undo marks 10 and redo marks
// 30; with the head at 10, undo finds no row and is refused.
HttpResponse stepHead(Call& call, std::string_view neighbourQuery) {
    Transaction transaction(call.db);
    const Membership project = Membership::lock(call, call.text("uuid"), Right::Edit);
    const auto neighbour = call.db.selectOne(neighbourQuery, {project.projectId, project.headStamp});
    if (!neighbour)
        throw Refusal(Errors::V3_MOVE_HEAD_TO_UNKNOWN);
    markHead(call.db, project, *neighbour);
    transaction.commit();
    return reply(toJson(
        UndoRedoResponseDto{project.history.lastCommitMillis, project.history.lastCommitId, neighbour->text("uuid")}));
}

HttpResponse undo(Call& call) {
    return stepHead(call,
                    "SELECT stamp, uuid FROM snippets WHERE project_id = ? AND stamp < ? ORDER BY stamp DESC LIMIT 1");
}

HttpResponse redo(Call& call) {
    return stepHead(call, "SELECT stamp, uuid FROM snippets WHERE project_id = ? AND stamp > ? ORDER BY stamp LIMIT 1");
}

HttpResponse moveHead(Call& call) {
    Transaction transaction(call.db);
    const Membership project = Membership::lock(call, call.text("projectUuid"), Right::Edit);
    const QString headId = call.text("headId");
    // The project's id in the condition keeps the head from landing on another project's snippet.
    const auto head =
        call.db.selectOne("SELECT stamp FROM snippets WHERE project_id = ? AND uuid = ?", {project.projectId, headId});
    if (!head)
        throw Refusal(Errors::V3_MOVE_HEAD_TO_UNKNOWN);
    markHead(call.db, project, *head);
    transaction.commit();
    return reply(toJson(headId));
}

} // namespace

void addHistoryRoutes(Router& router) {
    // One snippet may move every element of a large board.
    router.post(ApiPaths::PUSH_ACTION, pushAction, {.lane = Lane::Writing, .bodyLimit = 128 * MEGABYTE});
    router.get(ApiPaths::GET_SYNC_INFO, getSyncInfo);
    router.get(ApiPaths::GET_ACTIONS, getActions, {.lane = Lane::Bulk});
    router.post(ApiPaths::UNDO, undo);
    router.post(ApiPaths::REDO, redo);
    router.post(ApiPaths::MOVE_HEAD, moveHead);
}

} // namespace lumetra::server
