#pragma once

#include "protocol/LoginObject.h"
#include "sync/net/Callbacks.h"

/// Opens a server session. On success the credentials are stored and `LoginDataHolder::signedIn` is emitted.
namespace lumetra::Login {

/// With the credentials of the `LoginDataHolder`.
void doStandardLogin(const Callbacks<LoginObject>& callbacks);

/// With a Google access token. The holder gets that e-mail and a random password, which the server then accepts for
/// silent sign-ins.
void doGoogleLogin(const QString& email, const QString& accessToken, const Callbacks<LoginObject>& callbacks);

} // namespace lumetra::Login
