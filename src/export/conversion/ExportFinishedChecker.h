#pragma once

#include <QTimer>

#include <functional>

namespace lumetra {

/// Asks the server at intervals whether a file is ready, and reports one outcome at most.
class ExportFinishedChecker : public QObject {
public:
    static constexpr std::chrono::milliseconds POLL_INTERVAL{1000};
    static constexpr int MAX_POLLS = 30;

    explicit ExportFinishedChecker(std::chrono::milliseconds pollInterval);

    /// Call it once. `onError` runs as soon as the last poll has been sent.
    void StartChecking(const QString& uuid, std::function<void()> onReady, std::function<void()> onError);
    /// No callback runs after this, nor after the checker's destruction.
    void ForceStop() { m_timer.stop(); }

private:
    void checkAvailability();
    void report(const std::function<void()>& outcome);

    QString m_uuid;
    std::function<void()> m_onReady;
    std::function<void()> m_onError;
    /// Runs for as long as there is no outcome.
    QTimer m_timer;
    int m_polls = 0;
};

} // namespace lumetra
