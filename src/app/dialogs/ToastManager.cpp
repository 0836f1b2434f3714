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

void ToastManager::keepClear(QObject* owner, qreal pixels) {
    if (!owner)
        return;
    const qreal before = clearance();
    if (pixels > 0) {
        if (m_clearances.insert_or_assign(owner, pixels).second)
            connect(owner, &QObject::destroyed, this, [this, owner] { keepClear(owner, 0); });
    } else if (m_clearances.erase(owner) > 0) {
        disconnect(owner, &QObject::destroyed, this, nullptr);
    }
    if (clearance() != before)
        Q_EMIT clearanceChanged();
}

qreal ToastManager::clearance() const {
    qreal most = 0;
    for (const auto& [owner, pixels] : m_clearances)
        most = std::max(most, pixels);
    return most;
}

void ToastManager::show(const QString& text) {
    enqueue({text});
}

void ToastManager::showSnackbar(const QString& text, const QString& actionText, QObject* context,
                                std::function<void()> action) {
    enqueue({text, actionText, context, std::move(action)});
    connect(context, &QObject::destroyed, this, &ToastManager::changed, Qt::UniqueConnection);
}

QString ToastManager::actionText() const {
    return !m_queue.empty() && m_queue.front().context ? m_queue.front().actionText : QString();
}

void ToastManager::triggerAction() {
    if (actionText().isEmpty())
        return;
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
