#include "app/SyncFeedback.h"

#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "app/window/AppShell.h"
#include "base/PcbResourceManager.h"
#include "platform/SceneManager.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"
#include "sync/UnsentEditsGuard.h"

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
                  .affirmativeText = uiText("sync_unsent_discard"),
                  .onAffirmative = [] { UnsentEditsGuard::Instance().discard(); },
                  .dismissiveText = uiText("sync_unsent_stay"),
                  .destructive = true});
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
    AppShell::Instance().addQuitGuard(this, [this, guard](const AppShell::QuitAnswer& answer) {
        guard->whenSafeToLeave(this, [answer] { answer(true); });
    });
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
