#include "account/google/GoogleConsent.h"

#include "base/Guid.h"
#include "base/PcbResourceManager.h"
#include "platform/SystemServices.h"
#include "protocol/ApiPaths.h"
#include "protocol/RecordJson.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/HttpStatusCodes.h"
#include "sync/net/ServerCall.h"
#include "sync/net/ServerUrl.h"

#include <QGuiApplication>

namespace lumetra {

namespace {

constexpr std::chrono::seconds WAIT_BEFORE_REDIRECTING_TO_CONSENT_FORM{1};
constexpr std::chrono::seconds WAIT_BEFORE_ASKING_AGAIN{1};

constexpr int STATUS_DECLINED = 403;
constexpr int STATUS_NOT_YET = 409;

constexpr auto SCOPES = "https://www.googleapis.com/auth/userinfo.email "
                        "https://www.googleapis.com/auth/userinfo.profile "
                        "https://www.googleapis.com/auth/plus.me "
                        "https://www.googleapis.com/auth/plus.login";

QString redirectUri() {
    return ServerUrl::getServerAddress() + '/' + ApiPaths::OAUTH_REDIRECT;
}

HttpRequest relayRequest(RequestBuilder builder) {
    return builder.addHeader("Content-Type", "multipart/form-data")
        .addHeader("Accept", "application/json")
        .setTimeout(ServerCall::DEFAULT_TIMEOUT)
        .build();
}

StateRegistration registrationOf(const QString& state) {
    const auto& settings = Configuration::Instance();
    return {.s = state,
            .i = settings.googleClientId,
            .k = settings.googleClientSecret,
            .t_u = settings.googleTokenUrl,
            .t_p = {{"grant_type", "authorization_code"}},
            .r_u = redirectUri(),
            .o = {{"u_app", "PCB-Vanta"},
                  {"u_tba", "true"},
                  {"u_dbg", "true"},
                  {"u_frm", "true"},
                  {"u_qry", "false"},
                  {"u_cnt", "application/x-www-form-urlencoded"},
                  {"u_ptl", "false"},
                  {StateRegistration::PASSWORD_OPTION, settings.googleRelayPassword}}};
}

QUrl consentAddress(const QString& state) {
    const auto& settings = Configuration::Instance();
    auto address = RequestBuilder().setAbsolutePath(settings.googleConsentUrl);
    address.addUrlParam("client_id", settings.googleClientId)
        .addUrlParam("redirect_uri", redirectUri())
        .addUrlParam("state", state)
        .addUrlParam("scope", SCOPES)
        .addUrlParam("response_type", "code")
        .addUrlParam("access_type", "offline")
        .addUrlParam("approval_prompt", "force")
        .addUrlParam("include_granted_scopes", "true");
    return QUrl::fromEncoded(address.build().url + '&');
}

QString describeFailure(const HttpResponse& response, const QString& whenRefused) {
    return response.arrived() ? whenRefused : ClientErrors::describe(ClientErrors::NO_REPLY, response.errorText);
}

} // namespace

GoogleConsent::GoogleConsent() : m_state(newGuid()) {
    m_askAgain.setSingleShot(true);
    connect(&m_askAgain, &QTimer::timeout, this, &GoogleConsent::processConsent);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            processConsent();
    });
    registerState();
}

void GoogleConsent::registerState() {
    HttpRequest request = relayRequest(RequestBuilder::post(ApiPaths::OAUTH_REGISTER_STATE));
    request.body = JsonUtil::serialize(toJson(registrationOf(m_state)));
    HttpClient::Instance().send(request, this, [this](const HttpResponse& response) {
        if (response.status == HttpStatusCodes::OK.statusCode)
            QTimer::singleShot(WAIT_BEFORE_REDIRECTING_TO_CONSENT_FORM, this, &GoogleConsent::openConsentPage);
        else
            Q_EMIT failed(describeFailure(response, uiText("google_failed_not_set_up")));
    });
}

void GoogleConsent::openConsentPage() {
    m_pending = true;
    if (!SystemServices::Instance().openUrl(consentAddress(m_state))) {
        m_pending = false;
        Q_EMIT failed(uiText("google_failed_no_browser"));
    }
}

void GoogleConsent::processConsent() {
    if (!std::exchange(m_pending, false))
        return;
    const auto request = RequestBuilder::get(ApiPaths::OAUTH_RETRIEVE_RESPONSE).addUrlParam("state", m_state);
    HttpClient::Instance().send(relayRequest(request), this,
                                [this](const HttpResponse& response) { onRetrieved(response); });
}

void GoogleConsent::onRetrieved(const HttpResponse& response) {
    if (response.status == STATUS_NOT_YET) {
        // The user was back before the relay had its answer, and may not leave the window again.
        m_pending = true;
        m_askAgain.start(WAIT_BEFORE_ASKING_AGAIN);
        return;
    }

    const auto answer = fromJson<StateResponse>(JsonUtil::parse(response.body).value_or(nullptr));
    if (response.status == HttpStatusCodes::OK.statusCode && answer)
        Q_EMIT granted(TokenRecord(*answer));
    else if (response.status == STATUS_DECLINED)
        Q_EMIT failed(uiText("google_failed_declined"));
    else
        Q_EMIT failed(describeFailure(response, uiText("google_failed")));
}

} // namespace lumetra
