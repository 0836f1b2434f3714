#include "account/users/UserRepository.h"

#include "account/preferences/UserPreferenceRepository.h"
#include "app/PcbApplication.h"
#include "app/dialogs/ToastManager.h"
#include "base/PcbLog.h"
#include "model/store/PcbEditorSettings.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/session/AutoLogin.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra::UserRepository {

namespace {

constexpr auto LOGTAG = "UserRepository";

/// The settings are the context: the reply counts also when the user has moved on to an editor, but not once they
/// have signed out, when it would bring their units to the next user.
void handleLoadUserPreferences() {
    const int signOuts = LoginDataHolder::Instance().signOutCount();
    UserPreferenceRepository::loadFromNetwork(
        UserPreferenceType::USER_PREFERENCE, {},
        {&PcbEditorSettings::Instance(), [signOuts](const std::optional<UserPreference>& preference) {
             if (signOuts == LoginDataHolder::Instance().signOutCount())
                 UserPreferenceRepository::updateUserSettings(preference);
         }});
}

void onUserLoaded(const PcbUser& user) {
    PcbLog::d(LOGTAG, "load user OK! {0}", user.ToString());
    LoginDataHolder::Instance().setPcbUser(user);
    PcbApplication::Instance().setShouldUpdateUserData(true);
    handleLoadUserPreferences();
    PcbLog::d(LOGTAG, "User loaded: {0}", user.ToString());
}

void onLoadFailed(qint64 code, const QString& text) {
    PcbLog::d(LOGTAG, "load user FAILED!");
    // Someone who never signed in, or has signed out, needs no explanation for the login screen.
    if (LoginDataHolder::Instance().hasCredentials())
        ToastManager::Instance().show(ClientErrors::describe(code, text));
    AutoLogin::showLoginScene();
}

} // namespace

void acquireUser(QObject* context, std::function<void()> onLoaded) {
    const int signOuts = LoginDataHolder::Instance().signOutCount();
    const auto onSuccess = [signOuts, onLoaded = std::move(onLoaded)](const PcbUser& user) {
        if (signOuts != LoginDataHolder::Instance().signOutCount())
            return;
        onUserLoaded(user);
        if (onLoaded)
            onLoaded();
    };
    UserNetworkDataSource::getUserData({context, onSuccess, onLoadFailed});
}

} // namespace lumetra::UserRepository
