#pragma once

#include "base/Service.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace lumetra {

/// The two requests that reach the application as a whole: going back, and quitting.
class AppShell : public QObject, public Service<AppShell> {
    Q_OBJECT

public:
    /// True lets the application quit, false keeps it running. Dropping it uncalled counts as false.
    using QuitAnswer = std::function<void(bool mayQuit)>;
    using QuitGuard = std::function<void(QuitAnswer answer)>;

    /// Escape or the back key, when no item took it. It dismisses the top dialog, or else emits `backPressed`.
    Q_INVOKABLE void pressBack(bool byEscape = false);

    /// While `context` lives, `guard` is asked before the application quits, and may take its time to answer. Guards
    /// are asked one by one, the newest first: a scene's comes before those that services added at the start.
    void addQuitGuard(QObject* context, QuitGuard guard);
    /// Ignored while a guard is deciding.
    Q_INVOKABLE void requestQuit();
    /// For closing the window: requests the quit, and says whether every guard has agreed by now.
    Q_INVOKABLE bool mayClose();

Q_SIGNALS:
    /// An editor leaves only on the back key: on a desktop, Escape never closes what the user works on.
    void backPressed(bool byEscape);
    /// Every guard has agreed; the event loop ends next.
    void quitting();

private:
    struct Guard {
        QPointer<QObject> context;
        QuitGuard ask;
    };
    struct Question {
        QList<Guard> guardsLeft;
        bool answered = false;
    };

    void askNext(QList<Guard> guards);

    QList<Guard> m_guards;
    std::weak_ptr<Question> m_question;
    bool m_quitting = false;
};

} // namespace lumetra
