/*
 * Shows queued messages one at a time: the front of the queue is the visible one, and a
 * single-shot timer removes it and starts the next. Waiting messages shorten the time of the one
 * that shows. Separately, it keeps the largest height that any living owner wants free at the
 * window's foot.
 */
#include "app/dialogs/ToastManager.h"

#include <algorithm>

namespace lumetra {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds TOAST_TIME = 3s;
constexpr std::chrono::milliseconds SNACKBAR_TIME = 6s;
constexpr std::chrono::milliseconds READING_TIME_PER_CHARACTER = 60ms;
/// The most that a toast keeps the next one waiting.
constexpr std::chrono::milliseconds HURRIED_TIME = 1200ms;

} // namespace

ToastManager::ToastManager() {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ToastManager::dismiss);
}

void ToastManager::show(const QString& text) {
    enqueue({text});
}

void ToastManager::showSnackbar(const QString& text, const QString& actionText, QObject* context,
                                std::function<void()> action) {
    enqueue({text, actionText, context, std::move(action)});
    // The `QPointer` in the toast is already null when `destroyed` arrives, so `changed` makes the
    // view read an empty `actionText` and the button goes while the message stays.
    connect(context, &QObject::destroyed, this, &ToastManager::changed, Qt::UniqueConnection);
}

QString ToastManager::actionText() const {
    return !m_queue.empty() && m_queue.front().context ? m_queue.front().actionText : QString();
}

void ToastManager::keepClear(QObject* owner, qreal height, qreal tightHeight) {
    if (!owner)
        return;
    // An owner stays listed until it goes, so that it is followed only once however often it changes.
    if (!m_clearances.contains(owner)) {
        connect(owner, &QObject::destroyed, this, [this, owner] {
            m_clearances.remove(owner);
            updateClearance();
        });
    }
    height = std::max<qreal>(height, 0);
    // The tight height never exceeds the full one: for a height of 80, both -1 and 200 give 80,
    // and 30 stays 30.
    m_clearances.insert(owner, {height, tightHeight < 0 ? height : std::min(tightHeight, height)});
    updateClearance();
}

void ToastManager::updateClearance() {
    qreal clearance = 0;
    qreal tightClearance = 0;
    for (const Clearance& each : std::as_const(m_clearances)) {
        clearance = std::max(clearance, each.height);
        tightClearance = std::max(tightClearance, each.tightHeight);
    }
    // Silent unless a maximum moves: with owners at 80 and 50, the loss of the 50 changes nothing.
    if (clearance == m_clearance && tightClearance == m_tightClearance)
        return;
    m_clearance = clearance;
    m_tightClearance = tightClearance;
    Q_EMIT clearanceChanged();
}

void ToastManager::triggerAction() {
    if (actionText().isEmpty())
        return;
    // Copied, since `dismiss` removes the toast that holds it.
    const std::function<void()> action = m_queue.front().action;
    dismiss();
    action();
}

void ToastManager::dismiss() {
    if (m_queue.empty())
        return;
    m_queue.pop_front();
    showFirst();
}

void ToastManager::enqueue(Toast toast) {
    if (toast.text.isEmpty())
        return;
    m_lastText = toast.text;
    // A repeat replaces the newest message instead of queueing behind it. If that one is showing
    // alone, the queue is back at one and its time starts afresh.
    if (!m_queue.empty() && m_queue.back().text == toast.text)
        m_queue.pop_back();
    m_queue.push_back(std::move(toast));

    if (m_queue.size() == 1)
        showFirst();
    else if (m_timer.remainingTimeAsDuration() > HURRIED_TIME)
        m_timer.start(HURRIED_TIME);
}

void ToastManager::showFirst() {
    if (m_queue.empty())
        m_timer.stop();
    else if (m_queue.size() > 1)
        m_timer.start(HURRIED_TIME);
    else
        m_timer.start(std::max<std::chrono::milliseconds>(actionText().isEmpty() ? TOAST_TIME : SNACKBAR_TIME,
                                                          text().size() * READING_TIME_PER_CHARACTER));
    Q_EMIT changed();
}

} // namespace lumetra
