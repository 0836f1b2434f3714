#include "app/SyncFeedback.h"

#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "app/window/AppShell.h"
#include "base/PcbResourceManager.h"
#include "platform/SceneManager.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"
#include "sync/UnsentEditsGuard.h"
#include "sync/session/AutoLogin.h"

namespace lumetra {

namespace {

void hide(PcbDialog* dialog) {
    if (dialog)
        dialog->Hide();
}

PcbDialog* showSending(QObject* context) {
    PcbDialog* dialog = UiDialogManager::ShowProgressLinear(context, uiText("sync_sending_body"),
                                                            uiText("sync_sending_title"), "cloud_upload");
    dialog->dismissiveText = uiText("common_cancel");
    Q_EMIT dialog->changed();
    return dialog;
}

PcbDialog* showQuestion(QObject* context) {
    const int count = PushableContainer::Instance().size();
    return UiDialogManager::ShowAlert(
        context, {.title = uiText("sync_unsent_title"),
                  .body = count == 1 ? uiText("sync_unsent_body_one") : uiText("sync_unsent_body", count),
                  .icon = "cloud_off",
                  .affirmativeText = uiText("sync_unsent_leave"),
                  .onAffirmative = [] { UnsentEditsGuard::Instance().leave(); },
                  .dismissiveText = uiText("sync_unsent_stay")});
}

/// Why the edits wait, as far as this device knows: for the end of a pause of the account's sign-ins, or for the
/// server.
QString waitingText(int count) {
    if (const auto& autoLogin = AutoLogin::Instance(); autoLogin.isPausedByGuesses()) {
        return autoLogin.guessPauseText() + ' ' +
               (count == 1 ? uiText("sync_paused_waiting_one") : uiText("sync_paused_waiting", count)) + ' ' +
               uiText("signin_paused_advice");
    }
    return count == 1 ? uiText("sync_waiting_one") : uiText("sync_waiting", count);
}

} // namespace

SyncFeedback::SyncFeedback() {
    auto* projects = &SmartProjectManager::Instance();
    connect(projects, &SmartProjectManager::loadingStarted, this, [this](const QString& title, const QString& body) {
        m_loadingDialog = UiDialogManager::ShowProgressLinear(this, body, title, "hourglass_empty").data();
    });
    connect(projects, &SmartProjectManager::loadingFinished, this, [this] { hide(m_loadingDialog); });
    connect(projects, &SmartProjectManager::statusMessage, &ToastManager::Instance(), &ToastManager::show);

    auto* guard = &UnsentEditsGuard::Instance();
    connect(guard, &UnsentEditsGuard::stateChanged, this, &SyncFeedback::followGuard);
    // A scene change closes the question unanswered.
    connect(&SceneManager::Instance(), &SceneManager::sceneAboutToChange, guard, &UnsentEditsGuard::stay);
    auto* queue = &PushableContainer::Instance();
    m_heldTimer.setSingleShot(true);
    m_heldTimer.setInterval(HELD_BEFORE_NOTICE);
    connect(queue, &PushableContainer::changed, this, &SyncFeedback::followQueue);
    connect(queue, &PushableContainer::pushed, this, [this] {
        m_heldTimer.stop();
        m_waitingTold = false;
        // The news that the server cannot be reached is out of date once it has taken an edit.
        if (auto& toasts = ToastManager::Instance(); !m_waitingText.isEmpty() && toasts.text() == m_waitingText)
            toasts.dismiss();
        m_waitingText.clear();
    });
    connect(&m_heldTimer, &QTimer::timeout, this, [this, queue] {
        // A refused sign-in has a prompt of its own.
        if (queue->isEmpty() || AutoLogin::Instance().areCredentialsRefused())
            return;
        m_waitingTold = true;
        tellWaiting();
    });
    // A toast that tells why the edits wait goes when the reason changes; a pause that begins is told at once.
    connect(&AutoLogin::Instance(), &AutoLogin::pauseChanged, this, [this, queue] {
        auto& toasts = ToastManager::Instance();
        if (m_waitingText.isEmpty() || toasts.text() != m_waitingText)
            return;
        toasts.dismiss();
        m_waitingText.clear();
        if (AutoLogin::Instance().isPausedByGuesses() && !queue->isEmpty())
            tellWaiting();
    });
    connect(queue, &PushableContainer::storeFailed, this, [this](const QString& text) {
        UiDialogManager::ShowAlert(this, {.title = uiText("sync_storage_title"), .body = text, .icon = "warning"});
    });

    AppShell::Instance().addQuitGuard(this, [this, guard](const AppShell::QuitAnswer& answer) {
        guard->whenSafeToLeave(this, [answer] { answer(true); });
    });
}

void SyncFeedback::tellWaiting() {
    m_waitingText = waitingText(PushableContainer::Instance().size());
    ToastManager::Instance().show(m_waitingText);
}

/// Tells once for each stretch in which edits wait without any of them reaching the server, and not for a hold that
/// resolves itself within a few seconds.
void SyncFeedback::followQueue() {
    const auto& queue = PushableContainer::Instance();
    if (queue.isEmpty()) {
        m_heldTimer.stop();
        m_waitingTold = false;
    } else if (queue.isHeld() && !m_heldTimer.isActive() && !m_waitingTold) {
        m_heldTimer.start();
    }
}

void SyncFeedback::followGuard() {
    hide(m_guardDialog);
    auto& guard = UnsentEditsGuard::Instance();
    if (guard.state() == UnsentEditsGuard::State::Idle)
        return;
    m_guardDialog = guard.state() == UnsentEditsGuard::State::Sending ? showSending(this) : showQuestion(this);
    connect(m_guardDialog, &PcbDialog::dismissed, &guard, &UnsentEditsGuard::stay);
}

} // namespace lumetra
