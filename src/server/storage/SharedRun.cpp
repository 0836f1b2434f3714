#include "server/storage/SharedRun.h"

#include <exception>

namespace lumetra::server {

bool SharedRun::await(const Run& run) {
    std::unique_lock lock(m_mutex);
    // What has been asked for so far is served by the first run that begins from now on. Runs go one at a time, so
    // each ends with the number after the last.
    const quint64 serving = m_runsStarted + 1;
    ++m_waiting[serving];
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
        if (!hasSucceeded)
            m_failedRuns.insert(number);
        m_finished.notify_all();
    }
    const bool hasSucceeded = !m_failedRuns.contains(serving);
    if (--m_waiting[serving] == 0) {
        m_waiting.erase(serving);
        m_failedRuns.erase(serving);
    }
    return hasSucceeded;
}

} // namespace lumetra::server
