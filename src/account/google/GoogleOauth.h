#pragma once

#include "account/google/AuthorizationCodeInterceptor.h"
#include "account/users/GoogleUser.h"

namespace lumetra {

/// One run of reading the user's Google profile, with a consent on the way if need be. It ends with `completed` or
/// `failed`. A first consent that fails is told by `setback` and asked for again; a second one ends the run. Destroying
/// it gives the run up.
class GoogleOauth : public QObject {
    Q_OBJECT

public:
    GoogleOauth();

    /// A sentence for the user on a consent that did not give a token.
    static QString describeConsentFailure(const ConsentResponse& response);

Q_SIGNALS:
    void completed(const lumetra::GoogleUser& user);
    /// `reason` is a sentence for the user.
    void failed(const QString& reason);
    void setback(const QString& reason);

private:
    AuthorizationCodeInterceptor m_interceptor;
    GoogleStatusReceiver m_receiver{m_interceptor};
};

} // namespace lumetra
