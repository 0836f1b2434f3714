#include "server/storage/SharedRun.h"

#include <algorithm>
#include <exception>

namespace lumetra::server {

bool SharedRun::await(const Run& run) {
    constexpr size_t KEPT_FAILURES = 64;
    std::unique_lock lock(m_mutex);
    // What has been asked for so far is served by the first run that begins from now on.
    const quint64 serving = m_runsStarted + 1;
    while (m_runsFinished < serving) {
        if (m_runsStarted > m_runsFinished) {
            m_finished.wait(lock);
            continue;
        }
        const quint64 number = ++m_runsStarted;
        lock.unlock();
        bool hasSucceeded = false;
        try {
            hasSucceeded = run();
        } catch (const std::exception&) {
        }
        lock.lock();
        m_runsFinished = number;
        if (!hasSucceeded) {
            m_failedRuns.push_back(number);
            if (m_failedRuns.size() > KEPT_FAILURES)
                m_failedRuns.pop_front();
        }
        m_finished.notify_all();
    }
    return std::ranges::find(m_failedRuns, serving) == m_failedRuns.end();
}

} // namespace lumetra::server
