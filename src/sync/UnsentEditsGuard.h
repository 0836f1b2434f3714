#pragma once

#include "base/Service.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace lumetra {

class PushableContainer;

/// Stands between the user and whatever would leave edits behind: closing a project, signing out, quitting.
class UnsentEditsGuard : public QObject, public Service<UnsentEditsGuard> {
    Q_OBJECT

public:
    enum class State {
        Idle,
        Sending,
        /// The edits cannot be sent; waits for `retry`, `leave`, `discard` or `stay`.
        Asking,
    };

    explicit UnsentEditsGuard(PushableContainer& queue);

    /// Calls `leave` once the server has every edit or the user has discarded them: inside this call when there is
    /// nothing to send, and never when the user stays. A later request replaces one that still waits.
    void whenSafeToLeave(QObject* context, std::function<void()> leave);

    State state() const { return m_state; }

    void retry();
    /// Leaves with the edits still queued. They are kept on disk and go out with the next session that can send them.
    void leave();
    void discard();
    void stay();

Q_SIGNALS:
    /// The last moment to record an unfinished edit.
    void aboutToLeave();
    void stateChanged();

private:
    void followQueue();
    void setState(State state);

    PushableContainer& m_queue;
    State m_state = State::Idle;
    QPointer<QObject> m_context;
    std::function<void()> m_leave;
};

} // namespace lumetra
