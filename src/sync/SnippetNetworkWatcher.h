#pragma once

#include "base/Service.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <deque>

namespace lumetra {

/// Notices when the same download is asked for again and again, and reports it once, as a crash report of a failure
/// that the application survived.
class SnippetNetworkWatcher : public QObject, public Service<SnippetNetworkWatcher> {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::seconds THRESHOLD_TIME_SECS{60};
    static constexpr size_t MAX_ITEMS_IN_THRESHOLD_PERIOD = 10;

    void registerSnippetGetRequest(const QString& projectUuid, qint64 millis, Clock::time_point now = Clock::now());
    bool isLooping() const { return m_pool.size() > MAX_ITEMS_IN_THRESHOLD_PERIOD; }

    /// The name of the failure that the report is about.
    static constexpr auto LOOP_CAUSE = "InfiniteSyncLoopException";

Q_SIGNALS:
    /// For `PcbApplication::logPcbException`, with the figures of the pool as the developer's note.
    void loopFound(const QString& cause, const QString& details);

private:
    QString m_projectUuid;
    qint64 m_millis = 0;
    std::deque<Clock::time_point> m_pool;
    bool m_reported = false;
};

} // namespace lumetra
