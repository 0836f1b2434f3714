#include "account/google/GoogleOauth.h"

#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"
#include "protocol/RecordJson.h"

namespace lumetra {

namespace {
constexpr std::chrono::seconds PROFILE_TIMEOUT{10};
} // namespace

GoogleOauth::GoogleOauth() {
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
    m_interceptor.Enqueue({request, onProfile, [this](const QString& reason) { Q_EMIT failed(reason); }});
}

} // namespace lumetra
