/*
 * Hands a back press to the top dialog or else to listeners, and asks the quit guards in a chain
 * in which each agreement leads to the next question. The shell holds the open question weakly
 * while the answer function owns it, so dropping that function unanswered makes room for a new
 * request.
 */
#include "app/window/AppShell.h"

#include "app/dialogs/DialogManager.h"
#include "base/PcbLog.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "BaseBehaviour";
}

void AppShell::pressBack(bool byEscape) {
    if (PcbDialog* dialog = DialogManager::Instance().topDialog())
        dialog->OnDismissalButtonClicked();
    else
        Q_EMIT backPressed(byEscape);
}

void AppShell::addQuitGuard(QObject* context, QuitGuard guard) {
    m_guards.removeIf([](const Guard& known) { return !known.context; });
    m_guards << Guard{context, std::move(guard)};
}

void AppShell::requestQuit() {
    if (const auto question = m_question.lock(); !m_quitting && (!question || question->answered))
        askNext(m_guards);
}

bool AppShell::mayClose() {
    requestQuit();
    return m_quitting;
}

void AppShell::askNext(QList<Guard> guards) {
    guards.removeIf([](const Guard& guard) { return !guard.context; });
    if (guards.isEmpty()) {
        PcbLog::d(LOGTAG, "**** APP EXIT TRIGGERED ****");
        m_quitting = true;
        Q_EMIT quitting();
        return;
    }

    const Guard guard = guards.takeLast();
    const auto question = std::make_shared<Question>(Question{.guardsLeft = std::move(guards)});
    // Stored before asking, because a guard may answer within `ask` and so start the next
    // question.
    m_question = question;
    guard.ask([shell = QPointer(this), question](bool mayQuit) {
        // A second answer is ignored, and an answer may come after the shell is gone.
        if (!std::exchange(question->answered, true) && mayQuit && shell)
            shell->askNext(question->guardsLeft);
    });
}

} // namespace lumetra
