#pragma once

#include "base/Service.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>

namespace lumetra {

/// Short messages at the foot of the window, one after the other. They outlast a scene change.
class ToastManager : public QObject, public Service<ToastManager> {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)
    /// How far up from the foot of the window toasts must leave the room: the most that any `keepClear` asks for.
    Q_PROPERTY(qreal clearance READ clearance NOTIFY clearanceChanged)

public:
    ToastManager();

    Q_INVOKABLE void show(const QString& text);
    /// A message with a button, which goes when `context` does.
    void showSnackbar(const QString& text, const QString& actionText, QObject* context, std::function<void()> action);

    /// What is showing; empty for nothing.
    QString text() const { return m_queue.empty() ? QString() : m_queue.front().text; }
    QString actionText() const;
    /// The newest message, whether it waits, shows or has gone.
    const QString& lastText() const { return m_lastText; }

    Q_INVOKABLE void triggerAction();

    /// For what `owner` shows at the foot of the window; 0, or the end of `owner`, frees the room again.
    Q_INVOKABLE void keepClear(QObject* owner, qreal pixels);
    qreal clearance() const;
    /// Moves on to the next message.
    void dismiss();

Q_SIGNALS:
    void changed();
    void clearanceChanged();

private:
    struct Toast {
        QString text;
        QString actionText;
        QPointer<QObject> context;
        std::function<void()> action;
    };

    void enqueue(Toast toast);
    void showFirst();

    std::deque<Toast> m_queue;
    QString m_lastText;
    QTimer m_timer;
    std::map<const QObject*, qreal> m_clearances;
};

} // namespace lumetra
