#pragma once

#include "server/projects/History.h"
#include "server/storage/WorkerPool.h"

#include <tuple>

namespace lumetra::server {

/// Builds the next pages of a download while the client still reads the one it has.
///
/// A client asks for its pages one at a time, and a page takes the server longer to build than the client to read, so
/// without this each waits for the other. A page built here is only a head start: the request that asks for it has
/// checked the caller's right already, takes it only under the same session and bounds, and still checks that it is
/// what building it then would give (`History::isCurrent`).
class PagesAhead {
public:
    /// Which session's download a page belongs to, and where it lies. The rows behind these stamps never change.
    struct Key {
        qint64 sessionId = 0;
        qint64 userId = 0;
        qint64 projectId = 0;
        qint64 after = 0;
        qint64 upTo = 0;

        bool operator==(const Key&) const = default;
        bool operator<(const Key& other) const {
            return std::tie(sessionId, userId, projectId, after, upTo) <
                   std::tie(other.sessionId, other.userId, other.projectId, other.after, other.upTo);
        }
    };
    /// What building a page costs; it may throw.
    using Build = std::function<History::Page(Connection&, const Key&)>;

    struct Limits {
        int threads = 4;
        /// Pages kept or being built for one session.
        int perSession = 4;
        /// The same over all sessions.
        int overall = 64;
        /// How long a built page waits for its request before it is dropped: the client may have given up.
        std::chrono::milliseconds keep{10'000};
    };

    /// Builds with `History::readPage`, with the project's head as it is at the time.
    explicit PagesAhead(Database& database);
    PagesAhead(Database& database, Build build, Limits limits);
    /// Drops the pages that have not started; waits for those being built.
    ~PagesAhead() = default;
    Q_DISABLE_COPY_MOVE(PagesAhead)

    /// Starts building those of `keys`, in their order, that are neither built nor being built, as far as the limits
    /// let it.
    void prepare(const std::vector<Key>& keys);
    /// The page, once it is built, and forgets it. Empty when it was never started, when it failed, or when it had not
    /// started yet: then the caller builds it itself rather than wait behind other work.
    std::optional<History::Page> take(const Key& key);
    /// For a session that starts another download.
    void forget(qint64 sessionId);

    /// Pages kept or being built, over all sessions.
    int size() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Entry {
        enum class State { Waiting, Building, Built, Failed, Dropped } state = State::Waiting;
        std::optional<History::Page> page;
        /// When it was asked for, or else when it was built.
        Clock::time_point since = Clock::now();
    };

    void build(Connection& db, const Key& key, const std::shared_ptr<Entry>& entry);
    void dropExpired();
    /// Takes it out of the map; one that has not started never will.
    void release(std::map<Key, std::shared_ptr<Entry>>::iterator entry);
    void releaseIf(const std::function<bool(const Key&, const Entry&)>& isDropped);

    const Build m_build;
    const Limits m_limits;
    mutable std::mutex m_mutex;
    std::condition_variable m_finished;
    std::map<Key, std::shared_ptr<Entry>> m_entries;
    /// Last, so that its builds end before what they use.
    WorkerPool m_workers;
};

} // namespace lumetra::server
