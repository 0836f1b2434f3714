#pragma once

#include "base/Json.h"
#include "server/ServerSettings.h"

/// Google's services, reached only at the addresses in the settings. These block, and throw `TransferError` when there
/// is no answer.
namespace lumetra::server::Google {

struct Identity {
    QString email;
    QString name;
};

/// The token service's answer; nothing when it refuses the code.
std::optional<json::object> redeem(const ServerSettings::Google& settings, const QString& code,
                                   const QString& redirectUri);

/// Nothing unless the token was issued to our client id for an account with a verified address.
std::optional<Identity> identify(const ServerSettings::Google& settings, const QString& accessToken);

} // namespace lumetra::server::Google
