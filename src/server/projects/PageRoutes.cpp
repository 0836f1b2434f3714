#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/projects/History.h"
#include "server/projects/Presence.h"

// A download is frozen by storing, for the session, the stamps between which its pages lie: the history never changes
// behind a stamp, so that is all it takes.

namespace lumetra::server {

namespace {

/// What a snippet's record adds to its text on the wire, roughly.
constexpr qint64 RECORD_BYTES = 600;
/// Pages grow to keep a download near this many requests, as far as `LARGEST_PAGE` lets them.
constexpr qint64 USUAL_PAGE_COUNT = 20;
constexpr qint64 LARGEST_PAGE = 8 * MEGABYTE;

struct Division {
    /// Page n holds the stamps above `bounds[n]` and up to `bounds[n + 1]`.
    std::vector<qint64> bounds;
    std::vector<std::vector<QString>> uuids;
};

/// There is always a page, if only an empty one.
Division divide(const std::vector<Row>& snippets, qint64 after, qint64 leastPageBytes) {
    qint64 totalBytes = 0;
    for (const Row& snippet : snippets)
        totalBytes += snippet.integer("size") + RECORD_BYTES;
    const qint64 pageBytes =
        std::clamp(std::max(leastPageBytes, totalBytes / USUAL_PAGE_COUNT), qint64(1), LARGEST_PAGE);

    Division division{{after, after}, {{}}};
    qint64 filled = 0;
    for (const Row& snippet : snippets) {
        if (filled >= pageBytes) {
            division.bounds.emplace_back();
            division.uuids.emplace_back();
            filled = 0;
        }
        division.bounds.back() = snippet.integer("stamp");
        division.uuids.back().push_back(snippet.text("uuid"));
        filled += snippet.integer("size") + RECORD_BYTES;
    }
    return division;
}

HttpResponse getPageInfo(Call& call) {
    const Membership project = Membership::require(call, call.text("uuid"), Right::Read);
    const qint64 after = call.integer("lastCommitMillis", 0);
    Division division = divide(
        call.db.select("SELECT stamp, uuid, size FROM snippets WHERE project_id = ? AND stamp > ? ORDER BY stamp",
                       {project.projectId, after}),
        after, call.integer("pageSizeBytes", 0));
    SnippetPageInfo info{.totalPages = int(division.uuids.size()), .requestPageDetails = call.flag("pageDetails")};
    if (info.requestPageDetails)
        info.pageDetails = std::move(division.uuids);

    Transaction transaction(call.db, Durability::Relaxed);
    call.db.change(
        "INSERT INTO page_snapshots (session_id, project_uuid, bounds) VALUES (?, ?, ?) ON CONFLICT (session_id) "
        "DO UPDATE SET project_uuid = excluded.project_uuid, bounds = excluded.bounds",
        {call.session->id, project.projectUuid, QString::fromLatin1(JsonUtil::serialize(toJson(division.bounds)))});
    if (after == 0)
        Presence::enterAnew(call.db, *call.session);
    transaction.commit();
    return reply(toJson(info));
}

HttpResponse getPage(Call& call) {
    const auto snapshot = call.db.selectOne("SELECT * FROM page_snapshots WHERE session_id = ?", {call.session->id});
    if (!snapshot)
        throw Refusal(Errors::BAD_PARAMETERS, "This session has not asked for the page information.");
    const Membership project = Membership::require(call, snapshot->text("project_uuid"), Right::Read);
    const auto bounds = fromJson<std::vector<qint64>>(JsonUtil::parse(snapshot->bytes("bounds")).value()).value();
    const qint64 page = call.integer("pgNo");
    if (page < 0 || page >= std::ssize(bounds) - 1)
        throw Refusal(Errors::BAD_PARAMETERS, "There is no such page.");
    return replyWithText(History::read(call.db, project, bounds[size_t(page)], bounds[size_t(page) + 1]));
}

} // namespace

void addPageRoutes(Router& router) {
    router.get(ApiPaths::GET_ACTIONS_PAGE_INFO, getPageInfo, {.lane = Lane::Pages});
    router.get(ApiPaths::GET_ACTIONS_PAGE, getPage, {.lane = Lane::Pages});
}

} // namespace lumetra::server
