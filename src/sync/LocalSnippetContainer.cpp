/*
 * Keeps the snippets in one list with an index by uuid, and works out how much must be replayed.
 * The list has a settled start and a pending rest. Adding appends to the rest, merging may also
 * change known entries in place, and `settle` sorts the rest and moves the cursor over its
 * downloads. Changes that make already drawn content wrong set a flag, which the next `settle`
 * hands to its caller as a rebuild. The head methods work on the same list and pull the cursor
 * back when they shorten the settled start.
 */
#include "sync/LocalSnippetContainer.h"

#include "base/PcbLog.h"
#include "sync/SnippetFootprint.h"
#include "sync/SnippetListUtil.h"

namespace lumetra {

namespace {

constexpr auto MERGER_LOGTAG = "SnippetListMerger";

bool isDownloaded(const SnippetPtr& snippet) {
    return snippet->origin == SnippetOrigin::SERVER;
}

bool waitsForReplay(const SnippetPtr& snippet) {
    return snippet->valid && !snippet->alreadyApplied;
}

/// The server's order, then this device's edits that have not come back.
qint64 placeInHistory(const SnippetPtr& snippet) {
    // Own edits share the largest value, so they end up behind all downloads, and the stable sort
    // in `settle` keeps their order. Own edit, stamp 20, stamp 10 becomes 10, 20, own edit.
    return isDownloaded(snippet) ? snippet->createdMillis : std::numeric_limits<qint64>::max();
}

void updateSourceItemByRemote(Snippet& local, const Snippet& remote) {
    // `alreadyApplied` and `head` are left alone, as they describe this device's state. The new
    // origin is what lets `settle` count a returned edit as downloaded.
    local.origin = remote.origin;
    local.snippet = remote.snippet;
    local.created = remote.created;
    local.createdClient = remote.createdClient;
    local.createdMillis = remote.createdMillis;
    local.createdClientMillis = remote.createdClientMillis;
    local.valid = remote.valid;
}

/// Whether a snippet that is in the store belongs after one that is not, and both touch the same element.
bool hasOvertakenAConflict(std::span<const SnippetPtr> ordered) {
    // Nothing applied comes after the unapplied snippets at the end, so they cannot have been
    // overtaken and need no footprint.
    while (!ordered.empty() && !ordered.back()->alreadyApplied)
        ordered = ordered.first(ordered.size() - 1);

    std::optional<SnippetFootprint> overtaken;
    // With A waiting and B applied after it, the answer is true if both touch one element, since A
    // belongs beneath B. If they touch different elements, A can simply be applied late.
    for (const SnippetPtr& snippet : ordered) {
        if (waitsForReplay(snippet))
            (overtaken ? *overtaken : overtaken.emplace()).add(*snippet);
        else if (overtaken && snippet->alreadyApplied && overtaken->overlaps(SnippetFootprint(*snippet)))
            return true;
    }
    return false;
}

} // namespace

void LocalSnippetContainer::add(SnippetPtr snippet) {
    // The first snippet with a uuid owns the index entry. A later duplicate, or one without a
    // uuid, is listed but cannot be found by uuid. The insert must come before the move, which
    // empties the pointer.
    if (!snippet->uuid.isEmpty() && !m_byUuid.contains(snippet->uuid))
        m_byUuid.insert(snippet->uuid, snippet);
    m_snippets.push_back(std::move(snippet));
}

void LocalSnippetContainer::addAll(const SnippetList& snippets) {
    for (const SnippetPtr& snippet : snippets)
        add(snippet);
}

void LocalSnippetContainer::mergeSnipets(const SnippetList& received) {
    if (received.empty())
        return;
    const size_t localCount = m_snippets.size();
    PcbLog::d(MERGER_LOGTAG, "merging lists [local:{0}] [remote:{1}]", localCount, received.size());

    // Guards against a uuid that occurs twice in `received`: the first copy wins and later ones
    // are ignored, even if the first was only just added.
    QSet<const Snippet*> seen;
    for (const SnippetPtr& remote : received) {
        const SnippetPtr local = getSnippetByUuid(remote->uuid);
        if (!local) {
            add(remote);
        } else if (!seen.contains(local.get())) {
            const bool differs = local->snippet != remote->snippet || local->valid != remote->valid;
            // Must run before the update overwrites the old text and origin. An own edit that was
            // never applied left nothing in the store to correct. A downloaded one may lie before
            // the cursor, where `needsReplay` does not look, so the flag has to report it.
            m_storeOutdated = m_storeOutdated || (differs && (local->alreadyApplied || isDownloaded(local)));
            updateSourceItemByRemote(*local, *remote);
        }
        seen.insert(local ? local.get() : remote.get());
    }

    const size_t added = m_snippets.size() - localCount;
    PcbLog::d(MERGER_LOGTAG,
              " -> result [added:{0}] [skipped:{1}]  (added items are the ones which has been added to lit to be drawn "
              "on UI, skipped items has not been added since they are already present within list)",
              added, received.size() - added);
}

void LocalSnippetContainer::clearAll() {
    *this = {};
}

void LocalSnippetContainer::clearExceptSessionAndRedo() {
    // Only the undo and redo lists survive; groups, heads and cursor start afresh. The flag is set
    // because the store still shows the dropped snippets.
    LocalSnippetContainer fresh;
    fresh.sessionSnippets = std::move(sessionSnippets);
    fresh.redoList = std::move(redoList);
    fresh.m_storeOutdated = true;
    *this = std::move(fresh);
}

void LocalSnippetContainer::renewUuid(const SnippetPtr& snippet) {
    // Compares pointers, so a snippet that does not own the index entry leaves it untouched. The
    // old key has to go before the new uuid replaces it.
    const bool isListed = getSnippetByUuid(snippet->uuid) == snippet;
    if (isListed)
        m_byUuid.remove(snippet->uuid);
    snippet->generateNewUuid();
    if (isListed)
        m_byUuid.insert(snippet->uuid, snippet);
}

void LocalSnippetContainer::invalidate(const SnippetPtr& snippet) {
    // Tested before `alreadyApplied` is cleared below. The snippet stays in the list, where
    // `valid` keeps it out of later replays.
    if (snippet->alreadyApplied && getSnippetByUuid(snippet->uuid) == snippet)
        m_storeOutdated = true;
    snippet->valid = false;
    snippet->alreadyApplied = false;
    std::erase(sessionSnippets, snippet);
    std::erase(redoList, snippet);
}

bool LocalSnippetContainer::needsReplay() const {
    return m_storeOutdated || std::ranges::any_of(std::span(m_snippets).subspan(m_settledCount), waitsForReplay);
}

LocalSnippetContainer::Settlement LocalSnippetContainer::settle() {
    const std::span pending = std::span(m_snippets).subspan(m_settledCount);
    std::ranges::stable_sort(pending, {}, placeInHistory);
    // Relies on the sort, which put the downloads first. With 5 settled and a pending own edit and
    // two downloads, the cursor moves to 7 and the own edit sits at index 7. `pending` was taken
    // before the move, so the caller still gets those two downloads to apply.
    m_settledCount += size_t(std::ranges::count_if(pending, isDownloaded));
    return {pending, std::exchange(m_storeOutdated, false) || hasOvertakenAConflict(pending)};
}

SnippetPtr LocalSnippetContainer::getLastLocalSynced() const {
    // The settled start is in stamp order, so its last entry stands for all of it and only the
    // rest is searched.
    SnippetPtr newest = m_settledCount > 0 ? m_snippets[m_settledCount - 1] : nullptr;
    for (const SnippetPtr& snippet : std::span(m_snippets).subspan(m_settledCount)) {
        if (isDownloaded(snippet) && (!newest || snippet->createdMillis > newest->createdMillis))
            newest = snippet;
    }
    return newest;
}

SnippetPtr LocalSnippetContainer::getLastLocalChrono() const {
    return m_snippets.empty() ? nullptr : *std::ranges::max_element(m_snippets, {}, &Snippet::createdClientMillis);
}

int LocalSnippetContainer::getPosByUuid(const QString& uuid) const {
    // An unknown uuid looks up a null pointer, which matches no entry and so gives -1.
    const auto found = std::ranges::find(m_snippets, getSnippetByUuid(uuid));
    return found == m_snippets.end() ? -1 : int(found - m_snippets.begin());
}

int LocalSnippetContainer::getSnippetsCountBehindLastCommit(const QString& lastCommitId) const {
    const int position = getPosByUuid(lastCommitId);
    return position < 0 ? int(m_snippets.size()) : position + 1;
}

SnippetPtr LocalSnippetContainer::getHead() const {
    const auto found = std::ranges::find_if(m_snippets, &Snippet::head);
    return found == m_snippets.end() ? nullptr : *found;
}

void LocalSnippetContainer::updateCurrentHead(SnippetPtr snippet) {
    // Leaves the `head` flags alone; `moveHeadToCommit` sets those itself.
    m_previousHead = std::exchange(m_currentHead, std::move(snippet));
}

bool LocalSnippetContainer::moveHeadToCommit(const QString& commitUuid) {
    const int position = getPosByUuid(commitUuid);
    if (position < 0)
        return false;
    const size_t keptCount = size_t(position) + 1;
    updateCurrentHead(m_snippets[keptCount - 1]);
    for (const SnippetPtr& snippet : m_snippets)
        snippet->head = snippet == m_currentHead;
    for (const SnippetPtr& snippet : std::span(m_snippets).subspan(keptCount)) {
        snippet->alreadyApplied = false;
        snippet->origin = SnippetOrigin::LOCAL;
    }
    // The snippets after the head are now local and not applied, so they must not count as
    // settled. With the head at index 2 and 4 settled, the cursor drops to 3.
    m_settledCount = std::min(m_settledCount, keptCount);
    return true;
}

HeadDirection LocalSnippetContainer::getHeadDirection() const {
    if (!m_previousHead || !m_currentHead)
        return HeadDirection::NOT_APPLICABLE;
    const int previous = getPosByUuid(m_previousHead->uuid);
    const int current = getPosByUuid(m_currentHead->uuid);
    // The previous head may already have left the list for `redoList` and have no position, so
    // this test comes before the one on positions.
    if (current >= 0 && SnippetListUtil::Contains(redoList, m_previousHead))
        return HeadDirection::BACKWARD;
    if (previous < 0 || current < 0)
        return HeadDirection::NOT_APPLICABLE;
    if (m_previousHead == m_currentHead)
        return HeadDirection::NO_CHANGE;
    return previous < current ? HeadDirection::FORWARD : HeadDirection::BACKWARD;
}

std::optional<SnippetList> LocalSnippetContainer::generateSnippetsToApplyOnUIBasedOnDirectionInExecutionOrder() const {
    const HeadDirection direction = getHeadDirection();
    if (direction == HeadDirection::NOT_APPLICABLE)
        return std::nullopt;
    const int previous = getPosByUuid(m_previousHead->uuid);
    const int current = getPosByUuid(m_currentHead->uuid);
    if (direction == HeadDirection::FORWARD)
        return SnippetList(m_snippets.begin() + previous + 1, m_snippets.begin() + current + 1);

    // Newest first, so that later edits are taken back before those they build on. From position 4
    // to 2 this gives the inverses of 4 and 3. `NO_CHANGE` gives an empty list.
    SnippetList inverses;
    for (int position = previous; position > current; --position)
        inverses.emplace_back(m_snippets[size_t(position)]->clone())->invertAllPartials();
    return inverses;
}

SnippetList LocalSnippetContainer::getSnippetsBehindHeadIncluded() const {
    // Without a head this is the whole list.
    const auto head = std::ranges::find_if(m_snippets, &Snippet::head);
    return {m_snippets.begin(), head == m_snippets.end() ? head : std::next(head)};
}

void LocalSnippetContainer::putSnippetsInfrontOfHeadToCleanRedoList() {
    redoList.clear();
    if (!SnippetListUtil::Contains(m_snippets, m_currentHead) || m_snippets.back()->EqualsByUuid(m_currentHead.get()))
        return;
    // Taken from the end, so the snippet right after the head is pushed last and is the next to
    // redo: head A, then B, C gives C, B.
    while (!m_snippets.empty() && !m_snippets.back()->head) {
        m_byUuid.remove(m_snippets.back()->uuid);
        redoList.push_back(std::move(m_snippets.back()));
        m_snippets.pop_back();
    }
    // A cursor beyond the shortened list would make the later `subspan` calls invalid.
    m_settledCount = std::min(m_settledCount, m_snippets.size());
}

} // namespace lumetra
