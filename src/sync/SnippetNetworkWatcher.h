#pragma once

#include "base/Service.h"

#include <QString>

#include <chrono>
#include <deque>

namespace lumetra {

/// Notices when the same download is asked for again and again, and reports it as an error once.
class SnippetNetworkWatcher : public Service<SnippetNetworkWatcher> {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::seconds THRESHOLD_TIME_SECS{60};
    static constexpr size_t MAX_ITEMS_IN_THRESHOLD_PERIOD = 10;

    void registerSnippetGetRequest(const QString& projectUuid, qint64 millis, Clock::time_point now = Clock::now());
    bool isLooping() const { return m_pool.size() > MAX_ITEMS_IN_THRESHOLD_PERIOD; }

private:
    QString m_projectUuid;
    qint64 m_millis = 0;
    std::deque<Clock::time_point> m_pool;
    bool m_reported = false;
};

} // namespace lumetra
