#pragma once

#include "account/google/AuthorizationCodeInterceptor.h"
#include "account/users/GoogleUser.h"

namespace lumetra {

/// One run of reading the user's Google profile, with a consent on the way if need be. It ends with one of its two
/// signals; destroying it gives the run up.
class GoogleOauth : public QObject {
    Q_OBJECT

public:
    GoogleOauth();

Q_SIGNALS:
    void completed(const lumetra::GoogleUser& user);
    /// `reason` is a sentence for the user.
    void failed(const QString& reason);

private:
    AuthorizationCodeInterceptor m_interceptor;
};

} // namespace lumetra
