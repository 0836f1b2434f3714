/*
 * Holds back a leave action until the push queue is empty or the user decides. `whenSafeToLeave`
 * stores the action and starts sending; from then on the queue's `changed` signal drives the state
 * through `followQueue`.
 */
#include "sync/UnsentEditsGuard.h"

#include "sync/PushableContainer.h"

namespace lumetra {

UnsentEditsGuard::UnsentEditsGuard(PushableContainer& queue) : m_queue(queue) {
    connect(&queue, &PushableContainer::changed, this, &UnsentEditsGuard::followQueue);
}

void UnsentEditsGuard::whenSafeToLeave(QObject* context, std::function<void()> leave) {
    // Comes before the check of the queue, so that an edit recorded by a listener is still
    // counted.
    Q_EMIT aboutToLeave();
    if (m_queue.isEmpty()) {
        leave();
        return;
    }
    m_context = context;
    m_leave = std::move(leave);
    retry();
}

void UnsentEditsGuard::retry() {
    if (!m_leave)
        return;
    // Set before `resume`, because `followQueue` ignores changes while the state is `Idle`.
    setState(State::Sending);
    m_queue.resume();
}

void UnsentEditsGuard::leave() {
    if (m_state != State::Asking)
        return;
    // Taken out before it runs, so the action runs once and may itself ask for another leave.
    const auto leave = std::exchange(m_leave, {});
    setState(State::Idle);
    if (m_context && leave)
        leave();
}

// Does not leave by itself: `followQueue` does once the queue reports that it is empty.
void UnsentEditsGuard::discard() {
    if (m_state == State::Asking)
        m_queue.discardAll();
}

void UnsentEditsGuard::stay() {
    m_leave = {};
    setState(State::Idle);
}

void UnsentEditsGuard::followQueue() {
    if (m_state == State::Idle)
        return;
    if (m_queue.isEmpty()) {
        const auto leave = std::exchange(m_leave, {});
        setState(State::Idle);
        if (m_context)
            leave();
    } else if (m_queue.isHeld()) {
        setState(State::Asking);
    }
}

void UnsentEditsGuard::setState(State state) {
    if (std::exchange(m_state, state) != state)
        Q_EMIT stateChanged();
}

} // namespace lumetra
