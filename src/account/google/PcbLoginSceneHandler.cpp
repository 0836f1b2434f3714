#include "account/google/PcbLoginSceneHandler.h"

#include "app/analytics/PcbAnalyticsHelper.h"
#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "PcbLoginSceneHandler";
} // namespace

PcbLoginSceneHandler::PcbLoginSceneHandler(QObject* parent) : QObject(parent) {
    connect(&m_actions, &AccountActions::signInFailed, this, [this] {
        hideProgress();
        if (m_inPlace)
            Q_EMIT ended(false);
    });
    connect(&m_actions, &AccountActions::signedInAgain, this, [this] {
        hideProgress();
        Q_EMIT ended(true);
    });
}

bool PcbLoginSceneHandler::isGoogleAvailable() const {
    return !Configuration::Instance().googleClientId.isEmpty();
}

void PcbLoginSceneHandler::handleGoogleLoginClick() {
    PcbLog::d(LOGTAG, "Google login btn clicked");
    PcbAnalyticsHelper::logLoginWithGoogleBtnClicked();
    if (!isGoogleAvailable()) {
        ToastManager::Instance().show(uiText("login_not_available"));
        return;
    }

    hideProgress();
    m_progress = UiDialogManager::ShowProgressLinear(this, uiText("google_waiting"), uiText("google_sign_in"));
    m_progress->dismissiveText = uiText("common_cancel");
    Q_EMIT m_progress->changed();
    connect(m_progress, &PcbDialog::dismissed, this, [this] {
        m_run.reset();
        if (m_inPlace)
            Q_EMIT ended(false);
    });

    m_run.reset();
    m_run = std::make_unique<GoogleOauth>();
    connect(m_run.get(), &GoogleOauth::completed, this, &PcbLoginSceneHandler::signIn);
    connect(m_run.get(), &GoogleOauth::failed, this, [this](const QString& reason) {
        hideProgress();
        ToastManager::Instance().show(reason);
        if (m_inPlace)
            Q_EMIT ended(false);
    });
    // The run asks for the consent again, which the user may still give or cancel.
    connect(m_run.get(), &GoogleOauth::setback, this,
            [](const QString& reason) { ToastManager::Instance().show(reason); });
}

void PcbLoginSceneHandler::signIn(const GoogleUser& user) {
    if (m_progress) {
        // The request that opens the session cannot be called back.
        m_progress->dismissiveText.clear();
        m_progress->setBody(uiText("google_signing_in", user.email));
    }
    if (m_inPlace)
        m_actions.signInWithGoogleAgain(user.email, user.token);
    else
        m_actions.signInWithGoogle(user.email, user.token);
}

void PcbLoginSceneHandler::hideProgress() {
    if (m_progress)
        m_progress->Hide();
}

} // namespace lumetra
