#include "sync/session/Login.h"

#include "base/PcbLog.h"
#include "platform/Configuration.h"
#include "platform/CredentialStore.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/AccountEndpoints.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra::Login {

namespace {

constexpr auto LOGTAG = "Login";

/// The holder is the context: a reply sets the session cookie whether or not the caller still listens.
Callbacks<LoginObject> concluding(const Callbacks<LoginObject>& callbacks) {
    auto& holder = LoginDataHolder::Instance();
    const auto onSuccess = [&holder, callbacks, email = holder.email(),
                            pass = holder.pass()](const LoginObject& login) {
        if (holder.email() != email || holder.pass() != pass) {
            // The user has signed out meanwhile, so the session that this reply opened must go.
            HttpClient::Instance().clearCookies();
            callbacks.fail(ClientErrors::SIGNED_OUT);
            return;
        }
        PcbLog::d(LOGTAG, "LOGIN SUCCESS. continuing to retrieve user data ...");
        holder.writeCurrentUserAndPassToStorage();
        CredentialStore::Instance().set(PreferenceKeys::KEY_SESSION_TOKEN, login.sessionId);
        Q_EMIT holder.signedIn(login);
        callbacks.succeed(login);
    };
    const auto onError = [callbacks](qint64 code, const QString& text) {
        PcbLog::d(LOGTAG, "LOGIN FAILED!");
        callbacks.fail(code, text);
    };
    return {&holder, onSuccess, onError};
}

/// The session that this device was given shows the server that the device is the account's, also after a restart,
/// and so guesses at the password from elsewhere never pause it. The server keeps the session, which also keeps a
/// download under way.
void offerKnownSession() {
    const QString token = CredentialStore::Instance().get(PreferenceKeys::KEY_SESSION_TOKEN);
    if (!token.isEmpty())
        HttpClient::Instance().setCookie(Configuration::Instance().serverUrl, "JSESSIONID", token.toLatin1());
}

} // namespace

void doStandardLogin(const Callbacks<LoginObject>& callbacks) {
    offerKnownSession();
    LoginNetworkDataSource::doLogin(concluding(callbacks));
    PcbLog::d(LOGTAG, "after login method");
}

void doGoogleLogin(const QString& email, const QString& accessToken, const Callbacks<LoginObject>& callbacks) {
    LoginDataHolder::Instance().setGoogleCredentials(email);
    offerKnownSession();
    LoginNetworkDataSource::doLoginWithToken(accessToken, concluding(callbacks));
}

} // namespace lumetra::Login
