#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace lumetra::server {

/// Work that many threads wait for, of which one run serves everybody who asked before it began, such as a sync of the
/// disk or a write of what others have queued. One run goes at a time, on the thread of one of those who wait for it;
/// whoever asks meanwhile shares the next.
class SharedRun {
public:
    /// False when the run fails, by its result or by throwing.
    using Run = std::function<bool()>;

    /// Returns once a run that began after this call has ended, with whether that run succeeded.
    bool await(const Run& run);

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    quint64 m_runsStarted = 0;
    quint64 m_runsFinished = 0;
    /// How many wait for each run, by its number.
    std::map<quint64, size_t> m_waiting;
    /// The runs that failed, while somebody is still to be told.
    std::set<quint64> m_failedRuns;
};

} // namespace lumetra::server
