#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/projects/PageSnapshots.h"
#include "server/projects/PagesAhead.h"
#include "server/projects/Presence.h"

// A download is frozen by storing, for the session, the stamps between which its pages lie: the history never changes
// behind a stamp, so that is all it takes. Those bounds are also what lets the server build the next pages before
// they are asked for.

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

/// Pages to build while the client reads the one it has; a few, so that their builds overlap each other as well.
constexpr qint64 PAGES_AHEAD = 4;

PagesAhead::Key keyOf(const Call& call, const Membership& project, const std::vector<qint64>& bounds, qint64 page) {
    return {call.session->id, call.session->userId, project.projectId, bounds[size_t(page)], bounds[size_t(page) + 1]};
}

/// The pages from `first` on, as far as there are any.
void buildAhead(PagesAhead& ahead, const Call& call, const Membership& project, const std::vector<qint64>& bounds,
                qint64 first) {
    std::vector<PagesAhead::Key> keys;
    for (qint64 page = first; page < std::min(first + PAGES_AHEAD, qint64(std::ssize(bounds)) - 1); ++page)
        keys.push_back(keyOf(call, project, bounds, page));
    ahead.prepare(keys);
}

HttpResponse getPageInfo(PageSnapshots& snapshots, PagesAhead& ahead, Presence& presence, Call& call) {
    const Membership project = Membership::require(call, call.text("uuid"), Right::Read);
    const qint64 after = call.integer("lastCommitMillis", 0);
    Division division = divide(
        call.db.select("SELECT stamp, uuid, size FROM snippets WHERE project_id = ? AND stamp > ? ORDER BY stamp",
                       {project.projectId, after}),
        after, call.integer("pageSizeBytes", 0));
    SnippetPageInfo info{.totalPages = int(division.uuids.size()), .requestPageDetails = call.flag("pageDetails")};
    if (info.requestPageDetails)
        info.pageDetails = std::move(division.uuids);

    snapshots.store(call.db, call.session->id, {project.projectUuid, division.bounds});
    if (after == 0)
        presence.enterAnew(call.db, *call.session);
    ahead.forget(call.session->id);
    buildAhead(ahead, call, project, division.bounds, 0);
    return reply(toJson(info));
}

HttpResponse getPage(PageSnapshots& snapshots, PagesAhead& ahead, Call& call) {
    const auto snapshot = snapshots.find(call.db, call.session->id);
    if (!snapshot)
        throw Refusal(Errors::BAD_PARAMETERS, "This session has not asked for the page information.");
    const Membership project = Membership::require(call, snapshot->projectUuid, Right::Read);
    const std::vector<qint64>& bounds = snapshot->bounds;
    const qint64 page = call.integer("pgNo");
    if (page < 0 || page >= std::ssize(bounds) - 1)
        throw Refusal(Errors::BAD_PARAMETERS, "There is no such page.");
    // Before this page is built, so that the next ones are built meanwhile.
    buildAhead(ahead, call, project, bounds, page + 1);
    const PagesAhead::Key key = keyOf(call, project, bounds, page);
    std::optional<History::Page> built = ahead.take(key);
    if (!built || !History::isCurrent(call.db, *built, project.headStamp))
        built = History::readPage(call.db, project.projectId, project.headStamp, key.after, key.upTo);
    return replyWithText(built->text);
}

} // namespace

void addPageRoutes(Router& router, PageSnapshots& snapshots, PagesAhead& ahead, Presence& presence) {
    router.get(ApiPaths::GET_ACTIONS_PAGE_INFO,
               [&snapshots, &ahead, &presence](Call& call) { return getPageInfo(snapshots, ahead, presence, call); },
               {.lane = Lane::Pages});
    router.get(ApiPaths::GET_ACTIONS_PAGE, [&snapshots, &ahead](Call& call) { return getPage(snapshots, ahead, call); },
               {.lane = Lane::Pages});
}

} // namespace lumetra::server
