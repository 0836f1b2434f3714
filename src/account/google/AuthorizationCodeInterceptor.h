#pragma once

#include "account/google/GoogleConsent.h"
#include "account/google/OAuthAuthorizationAttribute.h"
#include "sync/net/RequestBuilder.h"

#include <deque>

namespace lumetra {

/// A request to Google, which gets its access token when it is sent.
struct InterceptedHttpOperation {
    RequestBuilder request;
    /// Gets the body of the reply and the access token with which it was read.
    std::function<void(const QByteArray& body, const QString& accessToken)> onSuccess;
    /// Gets a sentence for the user.
    std::function<void(const QString& reason)> onFailure;
    OAuthAuthorizationAttribute authorization{OAuthAuthorizationAttribute::Placement::QUERY_STRING, "access_token"};
};

/// Sends requests to Google, one after the other, with the stored access token. When Google rejects that, it refreshes
/// the token or else asks for the user's consent, and sends the request once more. Every operation ends in one of its
/// callbacks, unless the interceptor is destroyed first.
class AuthorizationCodeInterceptor : public QObject {
public:
    void Enqueue(InterceptedHttpOperation operation);

private:
    void sendOldest(bool tokenIsNew);
    void complete(const std::function<void(const InterceptedHttpOperation&)>& report);
    void fail(const QString& reason);

    void ResolveInvalidToken();
    void RequestConsent();
    void useNewToken();

    TokenRecord m_tokens = TokenRecord::Load();
    /// The first is under way.
    std::deque<InterceptedHttpOperation> m_operations;
    std::unique_ptr<GoogleConsent> m_consent;
};

} // namespace lumetra
