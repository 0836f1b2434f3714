#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

namespace lumetra {

/// Sends the heartbeat while somebody is signed in, and starts what the server asks for in its answer.
class ConnectivityWatcher : public QObject {
    Q_OBJECT

public:
    ConnectivityWatcher();

    /// Beats now, and from then on at the current interval.
    void start();
    void stop() { m_timer.stop(); }
    bool isRunning() const { return m_timer.isActive(); }

    /// Shorter while a project is open.
    static std::chrono::seconds getCurrentCheckIntervall();
    void checkConnectivity();

Q_SIGNALS:
    void heartbeatSucceeded();
    void heartbeatFailed();

private:
    QTimer m_timer;
    /// One entry for each heartbeat; it expires with that heartbeat's callbacks.
    std::vector<std::weak_ptr<void>> m_unanswered;
};

} // namespace lumetra
