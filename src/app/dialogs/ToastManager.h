#pragma once

#include "base/Service.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

namespace lumetra {

/// Short messages at the foot of the window, one after the other. They outlast a scene change.
class ToastManager : public QObject, public Service<ToastManager> {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)
    /// How much of the window's foot the toast leaves free.
    Q_PROPERTY(qreal clearance READ clearance NOTIFY clearanceChanged)
    /// How much it leaves free when it does not fit above `clearance`, as over a dialog that fills the window.
    Q_PROPERTY(qreal tightClearance READ tightClearance NOTIFY clearanceChanged)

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

    /// Keeps the lowest `height` of the window free of toasts while `owner` lives, as a sheet or a dialog's buttons
    /// need; 0 gives it back. Where a toast does not fit above it, only the lowest `tightHeight` stays free, so that
    /// the toast lies over the owner's middle rather than over its head; by default that is `height` too.
    Q_INVOKABLE void keepClear(QObject* owner, qreal height, qreal tightHeight = -1);
    qreal clearance() const { return m_clearance; }
    qreal tightClearance() const { return m_tightClearance; }

    Q_INVOKABLE void triggerAction();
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
    struct Clearance {
        qreal height = 0;
        qreal tightHeight = 0;
    };

    void enqueue(Toast toast);
    void showFirst();
    void updateClearance();

    std::deque<Toast> m_queue;
    QString m_lastText;
    QTimer m_timer;
    QHash<QObject*, Clearance> m_clearances;
    qreal m_clearance = 0;
    qreal m_tightClearance = 0;
};

} // namespace lumetra
