#include "account/google/GoogleOauth.h"

#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"
#include "protocol/RecordJson.h"

namespace lumetra {

namespace {
constexpr std::chrono::seconds PROFILE_TIMEOUT{10};
constexpr int STATUS_DECLINED = 403;
constexpr int STATUS_OK = 200;
} // namespace

GoogleOauth::GoogleOauth() {
    connect(&m_interceptor, &AuthorizationCodeInterceptor::consentComplete, this,
            [this](const ConsentResponse& response) {
                if (response.Status == STATUS_OK)
                    return;
                // A token that could not be resolved is asked for once more; when that fails too, the run ends.
                if (m_interceptor.state() == AuthorizationCodeInterceptor::State::UnresolvableToken)
                    Q_EMIT failed(describeConsentFailure(response));
                else
                    Q_EMIT setback(describeConsentFailure(response));
            });
    const auto request = RequestBuilder()
                             .setAbsolutePath(Configuration::Instance().googleProfileUrl)
                             .addUrlParam("alt", "json")
                             .setTimeout(PROFILE_TIMEOUT);
    const auto onProfile = [this](const QByteArray& body, const QString& accessToken) {
        auto user = fromJson<GoogleUser>(JsonUtil::parse(body).value_or(nullptr));
        if (!user || user->email.isEmpty()) {
            Q_EMIT failed(uiText("google_failed"));
            return;
        }
        user->token = accessToken;
        Q_EMIT completed(*user);
    };
    AuthorizationCodeInterceptor::send({.request = request,
                                        .onSuccess = onProfile,
                                        .onFailure = [this](const QString& reason) { Q_EMIT failed(reason); }});
}

QString GoogleOauth::describeConsentFailure(const ConsentResponse& response) {
    switch (response.Status) {
    case ConsentResponse::REGISTRATION_FAILED:
        return uiText("google_failed_not_set_up");
    case ConsentResponse::NO_BROWSER:
        return uiText("google_failed_no_browser");
    case STATUS_DECLINED:
        return uiText("google_failed_declined");
    default:
        return uiText("google_failed");
    }
}

} // namespace lumetra
