/*
 * Builds pages on worker threads and hands each to at most one request. `prepare` enters a page in
 * the map and posts a job, `build` takes the entry from Waiting through Building to Built or
 * Failed, and `take` removes it, waiting only if its build has begun. One mutex guards the map and
 * the states, but is not held while a page is built. Map and job share ownership of an entry, so
 * it can leave the map while its job still runs.
 */
#include "server/projects/PagesAhead.h"

#include <QScopeGuard>

namespace lumetra::server {

namespace {

History::Page buildWithHeadNow(Connection& db, const PagesAhead::Key& key) {
    const auto project = db.selectOne("SELECT head_stamp FROM projects WHERE id = ?", {key.projectId});
    if (!project)
        throw Refusal(Errors::V3_PROJECT_NOT_EXISTS_OR_NOT_OWNED_BY_YOU);
    return History::readPage(db, key.projectId, project->integer("head_stamp"), key.after, key.upTo);
}

} // namespace

PagesAhead::PagesAhead(Database& database) : PagesAhead(database, buildWithHeadNow, {}) {}

PagesAhead::PagesAhead(Database& database, Build build, Limits limits)
    : m_build(std::move(build)), m_limits(limits), m_workers(database, limits.threads) {
    // With the default of 10 000 ms this runs every 2 500 ms, so an abandoned page goes after
    // about 10 to 12.5 seconds.
    m_workers.repeat(limits.keep / 4, [this](Connection&) { dropExpired(); });
}

void PagesAhead::prepare(const std::vector<Key>& keys) {
    const std::scoped_lock lock(m_mutex);
    for (const Key& key : keys) {
        if (m_entries.contains(key))
            continue;
        const auto ofSession =
            std::ranges::count_if(m_entries, [&](const auto& entry) { return entry.first.sessionId == key.sessionId; });
        // Failed entries count too until they are removed. With a limit of 4 and 3 entries held,
        // the first new key is added and the second ends the call, dropping the keys after it as
        // well.
        if (ofSession >= m_limits.perSession || std::ssize(m_entries) >= m_limits.overall)
            return;
        auto entry = std::make_shared<Entry>();
        // The job holds the entry, not the map's place, which may be gone when it runs.
        if (!m_workers.post([this, key, entry](Connection& db) { build(db, key, entry); }))
            return;
        // A worker may already have picked up the job, but `build` first needs the mutex held
        // here, so the entry is in the map before its state changes.
        m_entries.emplace(key, std::move(entry));
    }
}

void PagesAhead::build(Connection& db, const Key& key, const std::shared_ptr<Entry>& entry) {
    {
        const std::scoped_lock lock(m_mutex);
        // The entry was released before its turn came, so nobody would collect the page.
        if (entry->state != Entry::State::Waiting)
            return;
        entry->state = Entry::State::Building;
    }
    std::optional<History::Page> page;
    // Runs on every way out, also when an exception passes through. Otherwise the entry would stay
    // in Building and `take` would wait for ever.
    const auto finish = qScopeGuard([&] {
        {
            const std::scoped_lock lock(m_mutex);
            entry->page = std::move(page);
            entry->state = entry->page ? Entry::State::Built : Entry::State::Failed;
            entry->since = Clock::now();
        }
        // Requests for different pages wait on the same condition, so waking just one could wake
        // the wrong one.
        m_finished.notify_all();
    });
    // A failure is not kept as an answer: the request builds the page itself and tells it as it always would. What
    // fails otherwise is logged by the workers.
    try {
        page = m_build(db, key);
    } catch (const Refusal&) {
    }
}

std::optional<History::Page> PagesAhead::take(const Key& key) {
    std::unique_lock lock(m_mutex);
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return std::nullopt;
    const std::shared_ptr<Entry> entry = found->second;
    // Done before the wait: an entry still in Waiting becomes Dropped, which ends the wait at
    // once, and a second request for the same key finds nothing and builds its own.
    release(found);
    // A build that has started runs on a worker that waits for nothing but the database, so this cannot deadlock.
    m_finished.wait(lock, [&] { return entry->state != Entry::State::Building; });
    return entry->state == Entry::State::Built ? std::move(entry->page) : std::nullopt;
}

void PagesAhead::forget(qint64 sessionId) {
    const std::scoped_lock lock(m_mutex);
    releaseIf([&](const Key& key, const Entry&) { return key.sessionId == sessionId; });
}

int PagesAhead::size() const {
    const std::scoped_lock lock(m_mutex);
    return int(m_entries.size());
}

void PagesAhead::dropExpired() {
    const std::scoped_lock lock(m_mutex);
    const Clock::time_point oldest = Clock::now() - m_limits.keep;
    // A page being built is spared, and its time starts anew when it is finished. One that has
    // waited too long for a worker is dropped unbuilt.
    releaseIf(
        [&](const Key&, const Entry& entry) { return entry.state != Entry::State::Building && entry.since < oldest; });
}

// The caller holds the mutex. The successor is taken first because `release` erases the current
// place, which leaves a map's other iterators valid.
void PagesAhead::releaseIf(const std::function<bool(const Key&, const Entry&)>& isDropped) {
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        const auto next = std::next(entry);
        if (isDropped(entry->first, *entry->second))
            release(entry);
        entry = next;
    }
}

// The posted job stays in the queue, so the mark is what tells `build` to skip it. A build under
// way keeps its state and finishes.
void PagesAhead::release(std::map<Key, std::shared_ptr<Entry>>::iterator entry) {
    if (entry->second->state == Entry::State::Waiting)
        entry->second->state = Entry::State::Dropped;
    m_entries.erase(entry);
}

} // namespace lumetra::server
