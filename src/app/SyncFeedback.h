#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace lumetra {

class PcbDialog;

/// Shows the user what synchronisation has to say: the progress of a load, its messages, edits that wait for a server
/// that cannot be reached or for a pause of the sign-ins, and the question about edits that cannot be sent. It also
/// keeps the application from quitting before that question is settled.
class SyncFeedback : public QObject {
public:
    /// How long the edits may wait for the network before the user is told.
    static constexpr std::chrono::seconds HELD_BEFORE_NOTICE{5};

    /// Needs `SyncServices` and `AppServices`.
    SyncFeedback();

private:
    void followGuard();
    void followQueue();
    void tellWaiting();

    QPointer<PcbDialog> m_loadingDialog;
    QPointer<PcbDialog> m_guardDialog;
    QTimer m_heldTimer;
    bool m_waitingTold = false;
    /// The toast that says so, until an edit reaches the server.
    QString m_waitingText;
};

} // namespace lumetra
