#include "account/google/AuthorizationCodeInterceptor.h"

#include "account/google/OAuthFault.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"
#include "protocol/RecordJson.h"
#include "sync/net/HttpStatusCodes.h"
#include "sync/net/ServerCall.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "AuthorizationCodeInterceptor";

bool isSuccess(const HttpResponse& response) {
    return response.status / 100 == 2;
}

HttpRequest refreshRequest(const QString& refreshToken) {
    const auto& settings = Configuration::Instance();
    return RequestBuilder()
        .setMethod(RequestMethod::POST)
        .setAbsolutePath(settings.googleTokenUrl)
        .setTimeout(ServerCall::DEFAULT_TIMEOUT)
        .addFormBody("client_id", settings.googleClientId)
        .addFormBody("client_secret", settings.googleClientSecret)
        .addFormBody("refresh_token", refreshToken)
        .addFormBody("grant_type", "refresh_token")
        .build();
}

/// False when the reply holds no new token.
bool takeRefreshedToken(const HttpResponse& response, TokenRecord& tokens) {
    const json::value reply = JsonUtil::parse(response.body).value_or(nullptr);
    const json::object* members = reply.if_object();
    if (const auto fault = fromJson<OAuthFault>(reply); fault && fault->ErrorType() != OAuthErrorType::none) {
        PcbLog::d(LOGTAG, "The token was not refreshed: {0}.", PcbEnumParser::nameOf(fault->ErrorType()));
        return false;
    }
    if (!isSuccess(response) || !members || members->contains("error") || !members->contains("access_token"))
        return false;
    for (const char* name : {"access_token", "token_type", "expires_in"}) {
        if (const json::value* value = members->if_contains(name))
            tokens.setValue(name, fromJson<QString>(*value).value_or(QString()));
    }
    return true;
}

} // namespace

void AuthorizationCodeInterceptor::Enqueue(InterceptedHttpOperation operation) {
    m_operations.push_back(std::move(operation));
    if (m_operations.size() == 1)
        sendOldest(false);
}

void AuthorizationCodeInterceptor::sendOldest(bool tokenIsNew) {
    const QString token =
        m_tokens.AccessToken().isEmpty() ? OAuthAuthorizationAttribute::NO_TOKEN : m_tokens.AccessToken();
    RequestBuilder request = m_operations.front().request;
    m_operations.front().authorization.apply(request, m_tokens);

    HttpClient::Instance().send(request.build(), this, [this, token, tokenIsNew](const HttpResponse& response) {
        PcbLog::d(LOGTAG, "Operation has completed with status {0}.", response.status);
        if (isSuccess(response)) {
            complete([&](const InterceptedHttpOperation& operation) { operation.onSuccess(response.body, token); });
        } else if (response.status != HttpStatusCodes::UNAUTHORIZED.statusCode) {
            fail(response.arrived() ? uiText("google_failed") : uiText("google_failed_not_reached"));
        } else if (tokenIsNew) {
            // These tokens lead nowhere, so the next attempt starts with a consent.
            m_tokens = TokenRecord();
            m_tokens.Save();
            fail(uiText("google_failed"));
        } else {
            ResolveInvalidToken();
        }
    });
}

void AuthorizationCodeInterceptor::complete(const std::function<void(const InterceptedHttpOperation&)>& report) {
    const InterceptedHttpOperation operation = std::move(m_operations.front());
    m_operations.pop_front();
    if (!m_operations.empty())
        sendOldest(false);
    report(operation);
}

void AuthorizationCodeInterceptor::fail(const QString& reason) {
    complete([&](const InterceptedHttpOperation& operation) { operation.onFailure(reason); });
}

void AuthorizationCodeInterceptor::ResolveInvalidToken() {
    if (m_tokens.AccessToken().isEmpty() || m_tokens.RefreshToken().isEmpty()) {
        RequestConsent();
        return;
    }
    HttpClient::Instance().send(refreshRequest(m_tokens.RefreshToken()), this, [this](const HttpResponse& response) {
        if (takeRefreshedToken(response, m_tokens))
            useNewToken();
        else
            RequestConsent();
    });
}

void AuthorizationCodeInterceptor::RequestConsent() {
    PcbLog::d(LOGTAG, "Asking for the user's consent.");
    m_consent = std::make_unique<GoogleConsent>();
    connect(m_consent.get(), &GoogleConsent::granted, this, [this](const TokenRecord& tokens) {
        m_tokens = tokens;
        useNewToken();
    });
    connect(m_consent.get(), &GoogleConsent::failed, this, &AuthorizationCodeInterceptor::fail);
}

void AuthorizationCodeInterceptor::useNewToken() {
    m_tokens.Save();
    sendOldest(true);
}

} // namespace lumetra
