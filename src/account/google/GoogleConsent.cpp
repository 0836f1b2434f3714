#include "account/google/GoogleConsent.h"

#include "account/google/AuthorizationCodeInterceptor.h"
#include "platform/SystemServices.h"
#include "protocol/ApiPaths.h"
#include "protocol/RecordJson.h"
#include "sync/net/HttpStatusCodes.h"
#include "sync/net/ServerCall.h"

namespace lumetra {

namespace {

constexpr std::chrono::seconds WAIT_BEFORE_ASKING_AGAIN{1};
/// The relay's answer while the user has not come back from the consent page yet.
constexpr int STATUS_NOT_YET = 409;

HttpRequest relayRequest(RequestBuilder builder) {
    return builder.addHeader("Content-Type", "multipart/form-data")
        .addHeader("Accept", "application/json")
        .setTimeout(ServerCall::DEFAULT_TIMEOUT)
        .build();
}

StateRegistration registrationOf(const QString& state, const AuthorizationCodeInterceptorSettings& settings) {
    return {.s = state,
            .i = settings.ClientId,
            .k = settings.ClientSecret,
            .t_u = settings.AccessTokenServerUri,
            .t_p = settings.AccessTokenUriParameters,
            .r_u = AuthorizationCodeInterceptor::RedirectUri(),
            .o = settings.UserOptions};
}

} // namespace

GoogleConsent::GoogleConsent(QString state, const AuthorizationCodeInterceptorSettings& settings)
    : m_state(std::move(state)), m_consentAddress(consentAddress(m_state, settings)) {
    m_askAgain.setSingleShot(true);
    connect(&m_askAgain, &QTimer::timeout, this, &GoogleConsent::fetch);
    registerState(settings);
}

QUrl GoogleConsent::consentAddress(const QString& state, const AuthorizationCodeInterceptorSettings& settings) {
    auto address = RequestBuilder().setAbsolutePath(settings.AuthorizationServerUri);
    address.addUrlParam("client_id", settings.ClientId)
        .addUrlParam("redirect_uri", AuthorizationCodeInterceptor::RedirectUri())
        .addUrlParam("state", state)
        .addUrlParam("scope", settings.Scopes.join(' '));
    for (const StringPair& parameter : settings.AuthorizationUriParameters)
        address.addUrlParam(parameter.k.toUtf8().constData(), parameter.v);
    return QUrl::fromEncoded(address.build().url + '&');
}

void GoogleConsent::registerState(const AuthorizationCodeInterceptorSettings& settings) {
    HttpRequest request = relayRequest(RequestBuilder::post(ApiPaths::OAUTH_REGISTER_STATE));
    request.body = JsonUtil::serialize(toJson(registrationOf(m_state, settings)));
    const auto wait = settings.WaitBeforeRedirectingToConsentForm;
    HttpClient::Instance().send(request, this, [this, wait](const HttpResponse& response) {
        if (response.status != HttpStatusCodes::OK.statusCode) {
            Q_EMIT notStarted({.Status = ConsentResponse::REGISTRATION_FAILED});
            return;
        }
        QTimer::singleShot(wait, this, [this] {
            if (!SystemServices::Instance().openUrl(m_consentAddress))
                Q_EMIT notStarted({.Status = ConsentResponse::NO_BROWSER});
        });
    });
}

void GoogleConsent::fetch() {
    const auto request = RequestBuilder::get(ApiPaths::OAUTH_RETRIEVE_RESPONSE).addUrlParam("state", m_state);
    HttpClient::Instance().send(relayRequest(request), this,
                                [this](const HttpResponse& response) { onRetrieved(response); });
}

void GoogleConsent::onRetrieved(const HttpResponse& response) {
    if (response.status == STATUS_NOT_YET) {
        // The user was back before the relay had its answer, and may not leave the window again.
        m_askAgain.start(WAIT_BEFORE_ASKING_AGAIN);
        return;
    }
    const bool ok = response.status == HttpStatusCodes::OK.statusCode;
    Q_EMIT fetched(
        {.Status = response.status,
         .Response = ok ? fromJson<StateResponse>(JsonUtil::parse(response.body).value_or(nullptr)) : std::nullopt});
}

} // namespace lumetra
