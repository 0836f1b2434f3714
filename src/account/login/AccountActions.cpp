/*
 * Carries out sign-ins, registrations and password resets, and turns their outcomes into toasts,
 * signals and scene changes. Each request method first returns if one is already running, then
 * hands its two handlers to begin(), which sets the busy flag and wraps them so that the flag
 * drops before either runs. A sign-in by password leaves its credentials in LoginDataHolder first,
 * while the Google ones pass theirs along with the call.
 */
#include "account/login/AccountActions.h"

#include "app/analytics/PcbAnalyticsHelper.h"
#include "app/dialogs/ToastManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "platform/SceneManager.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/HttpStatusCodes.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/session/Login.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

// Only an unauthorized reply gets the caller's own wording; other codes are left to ClientErrors.
QString signInFailure(qint64 code, const QString& text, const QString& whenUnauthorized) {
    return code == HttpStatusCodes::UNAUTHORIZED.statusCode ? whenUnauthorized : ClientErrors::describe(code, text);
}

// With no reply there is no server text to show. Otherwise code 409 with the text "Taken" reads
// "409 ...  Taken".
QString registrationFailure(qint64 code, const QString& text) {
    return code == ClientErrors::NO_REPLY ? uiText("registration_failed_cannot_connect_to_server")
                                          : formatText("{0} ...  {1}", code, text);
}

// The scene is left alone if it is already the active one, so a sign-in does not load it twice.
void showMainMenu() {
    if (auto& scenes = SceneManager::Instance(); scenes.activeScene() != PcbLevels::MAIN_MENU_PG)
        scenes.loadScene(PcbLevels::MAIN_MENU_PG);
}

} // namespace

AccountActions::AccountActions() {
    if (auto& holder = LoginDataHolder::Instance(); holder.isSpecialUserLogin())
        holder.loadCurrentUserAndPassFromStorage();
}

void AccountActions::signIn(const QString& email, const QString& password) {
    if (m_busy)
        return;
    auto& holder = LoginDataHolder::Instance();
    // This has to come first: the holder is asked next whether these are the offline credentials,
    // and doStandardLogin() is given callbacks but no credentials.
    holder.setCredentials(email, password);
    // The offline branch returns without begin(), so the busy flag is never raised and no outcome
    // is signalled.
    if (holder.isSpecialUserLogin()) {
        auto& projects = SmartProjectManager::Instance();
        projects.clearProjectData();
        // In this mode a load sends nothing and leaves an empty board.
        projects.loadDataFromNetwork(false, this, {});
        projects.switchToLayoutEditor();
        return;
    }

    const auto onSuccess = [] {
        PcbAnalyticsHelper::logLoginSuccess();
        showMainMenu();
    };
    const auto onError = [this](qint64 code, const QString& text) {
        PcbAnalyticsHelper::logLoginFailed();
        ToastManager::Instance().show(signInFailure(code, text, uiText("login_failed_incorrect_email_or_password")));
        Q_EMIT signInFailed(code);
    };
    PcbAnalyticsHelper::logLoginWithEmailBtnClicked();
    Login::doStandardLogin(begin(onSuccess, onError).ignoring<LoginObject>());
}

void AccountActions::signInAgain(const QString& password) {
    if (m_busy)
        return;
    auto& holder = LoginDataHolder::Instance();
    // The address stays as it is and only the password is replaced.
    holder.setCredentials(holder.email(), password);
    const auto onError = [this](qint64 code, const QString& text) {
        ToastManager::Instance().show(signInFailure(code, text, uiText("login_failed_incorrect_email_or_password")));
        Q_EMIT signInFailed(code);
    };
    Login::doStandardLogin(begin([this] { Q_EMIT signedInAgain(); }, onError).ignoring<LoginObject>());
}

void AccountActions::signInWithGoogle(const QString& email, const QString& accessToken) {
    if (m_busy)
        return;
    const auto onError = [this](qint64 code, const QString& text) {
        ToastManager::Instance().show(signInFailure(code, text, uiText("google_failed")));
        Q_EMIT signInFailed(code);
    };
    Login::doGoogleLogin(email, accessToken, begin(showMainMenu, onError).ignoring<LoginObject>());
}

void AccountActions::signInWithGoogleAgain(const QString& email, const QString& accessToken) {
    if (m_busy)
        return;
    if (const QString& own = LoginDataHolder::Instance().email(); email.compare(own, Qt::CaseInsensitive) != 0) {
        ToastManager::Instance().show(uiText("signin_again_google_other", email, own));
        Q_EMIT signInFailed(ClientErrors::SIGNED_OUT.code);
        return;
    }
    const auto onError = [this](qint64 code, const QString& text) {
        ToastManager::Instance().show(signInFailure(code, text, uiText("google_failed")));
        Q_EMIT signInFailed(code);
    };
    Login::doGoogleLogin(email, accessToken,
                         begin([this] { Q_EMIT signedInAgain(); }, onError).ignoring<LoginObject>());
}

void AccountActions::registerAccount(const RegisterDto& form) {
    if (m_busy)
        return;
    const auto onError = [this](qint64 code, const QString& text) {
        ToastManager::Instance().show(registrationFailure(code, text));
        // These two codes mean the address is the problem, so the form can mark that field in
        // addition to the toast. Other failures end with the toast.
        if (code == PcbErrorConstants::USER_IS_EXISTS.code || code == PcbErrorConstants::EXISTING_EMAIL.code)
            Q_EMIT emailTaken();
    };
    RegisterNetworkDataSource::registerUser(form, begin([this] { Q_EMIT registered(); }, onError));
    // Logged once registerUser() has returned, whatever becomes of the request.
    PcbLog::d("Register", "after register method");
}

void AccountActions::requestPasswordReset(const QString& email) {
    if (m_busy)
        return;
    const auto onSuccess = [this] {
        PcbAnalyticsHelper::logResetPasswordSuccess();
        Q_EMIT passwordResetRequested();
    };
    const auto onError = [this](qint64 code, const QString& text) {
        PcbAnalyticsHelper::logResetPasswordFailed();
        ToastManager::Instance().show(ClientErrors::describe(code, text));
        Q_EMIT passwordResetFailed(code);
    };
    ResetPasswordNetworkDataSource::changePassword(email, begin(onSuccess, onError));
}

// Busy is set before the callbacks exist, so even an immediate reply clears the flag after it was
// raised, not before. Each wrapper clears it before calling its handler, so that a slot reached
// from there can start the next request instead of being ignored.
Callbacks<> AccountActions::begin(std::function<void()> onSuccess, OnResponseError onError) {
    setBusy(true);
    return {this,
            [this, onSuccess = std::move(onSuccess)] {
                setBusy(false);
                onSuccess();
            },
            [this, onError = std::move(onError)](qint64 code, const QString& text) {
                setBusy(false);
                onError(code, text);
            }};
}

// The flag changes before the signal, so that slots reading isBusy() see the new value.
void AccountActions::setBusy(bool busy) {
    m_busy = busy;
    Q_EMIT busyChanged();
}

} // namespace lumetra
