/*
 * Keeps the times of the latest requests for one project and `millis`, and emits `loopFound` once
 * when more than ten fall within 60 seconds. A request for anything else starts the count and the
 * reporting afresh.
 */
#include "sync/SnippetNetworkWatcher.h"

#include "base/PcbLog.h"

namespace lumetra {

void SnippetNetworkWatcher::registerSnippetGetRequest(const QString& projectUuid, qint64 millis,
                                                      Clock::time_point now) {
    if (projectUuid != m_projectUuid || millis != m_millis) {
        m_projectUuid = projectUuid;
        m_millis = millis;
        m_pool.clear();
        m_reported = false;
    }
    m_pool.push_back(now);
    // Cannot empty the pool: the time just added has age zero.
    while (now - m_pool.front() > THRESHOLD_TIME_SECS)
        m_pool.pop_front();

    // The flag is set only when the eleventh request makes this a loop, as `&&` skips the exchange
    // before that.
    if (isLooping() && !std::exchange(m_reported, true)) {
        const QString details =
            formatText("pool size: {0}  threshold items: {1}", m_pool.size(), MAX_ITEMS_IN_THRESHOLD_PERIOD);
        PcbLog::w("SnippetNetworkWatcher", "{0}: {1}", LOOP_CAUSE, details);
        Q_EMIT loopFound(LOOP_CAUSE, details);
    }
}

} // namespace lumetra
