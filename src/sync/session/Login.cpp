#include "sync/session/Login.h"

#include "base/PcbLog.h"
#include "platform/HttpClient.h"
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
        Q_EMIT holder.signedIn(login);
        callbacks.succeed(login);
    };
    const auto onError = [callbacks](qint64 code, const QString& text) {
        PcbLog::d(LOGTAG, "LOGIN FAILED!");
        callbacks.fail(code, text);
    };
    return {&holder, onSuccess, onError};
}

} // namespace

void doStandardLogin(const Callbacks<LoginObject>& callbacks) {
    LoginNetworkDataSource::doLogin(concluding(callbacks));
    PcbLog::d(LOGTAG, "after login method");
}

void doGoogleLogin(const QString& email, const QString& accessToken, const Callbacks<LoginObject>& callbacks) {
    LoginDataHolder::Instance().setGoogleCredentials(email);
    LoginNetworkDataSource::doLoginWithToken(accessToken, concluding(callbacks));
}

} // namespace lumetra::Login
