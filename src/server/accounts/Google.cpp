/*
 * Asks Google's token, token-info and profile addresses over blocking transfers. Their answers
 * pass through one filter that turns a refusal into an empty object, so callers test for the
 * fields they need and not for a status. `redeem` trades a code for the token answer; `identify`
 * turns an access token into an address and a name, and asks for the profile only once the token
 * has passed its checks.
 */
#include "server/accounts/Google.h"

#include "protocol/RecordJson.h"
#include "server/http/Form.h"
#include "server/http/Transfer.h"

namespace lumetra::server::Google {

namespace {

/// Empty for a refusal.
json::object answerOf(const HttpResponse& response) {
    // A server error says nothing about the code or token, so it is thrown; a 400, or a 200 whose
    // body is no JSON object, counts as a refusal.
    if (response.status >= 500)
        throw TransferError("Google answered with status " + std::to_string(response.status));
    const auto answer = JsonUtil::parse(response.body);
    return response.status == 200 && answer && answer->is_object() ? answer->get_object() : json::object();
}

/// Google writes some flags as booleans and some as texts.
QString textOf(json::object& answer, const char* key) {
    // `[]` adds a null for a missing key, hence the non-const object; such a field reads as empty
    // text.
    return fromJson<QString>(answer[key]).value_or(QString());
}

} // namespace

std::optional<json::object> redeem(const ServerSettings::Google& settings, const QString& code,
                                   const QString& redirectUri) {
    const QByteArray form = Form::encode({{"grant_type", "authorization_code"},
                                          {"code", code},
                                          {"client_id", settings.clientId},
                                          {"client_secret", settings.clientSecret},
                                          {"redirect_uri", redirectUri}});
    const json::object answer = answerOf(Transfer().post(settings.tokenUrl, form));
    return answer.contains("access_token") ? std::optional(answer) : std::nullopt;
}

std::optional<Identity> identify(const ServerSettings::Google& settings, const QString& accessToken) {
    // With no client id set, a token answer without `aud` would read as empty text and pass the
    // comparison below.
    if (settings.clientId.isEmpty())
        return std::nullopt;
    const QString query = '?' + QString::fromLatin1(Form::encode({{"access_token", accessToken}}));
    Transfer transfer;
    json::object info = answerOf(transfer.get(settings.tokenInfoUrl + query));
    const QString email = textOf(info, "email");
    if (textOf(info, "aud") != settings.clientId || textOf(info, "email_verified") != "true" || email.isEmpty())
        return std::nullopt;

    json::object profile = answerOf(transfer.get(settings.profileUrl + query));
    const QString name = textOf(profile, "name");
    // Without a name in the profile, the part before the @ serves: `ann` for `ann@host`.
    return Identity{email, name.isEmpty() ? email.section('@', 0, 0) : name};
}

} // namespace lumetra::server::Google
