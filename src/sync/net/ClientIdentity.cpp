/*
 * Computes the client token from the configured key, prefix, salt and suffix together with the
 * device and session ids.
 */
#include "sync/net/ClientIdentity.h"

#include "platform/Configuration.h"
#include "protocol/ClientToken.h"

namespace lumetra {

QString ClientIdentity::getAuthToken() const {
    const auto& settings = Configuration::Instance();
    return ClientToken{settings.applicationKey, settings.tokenPrefix, settings.tokenSalt, settings.tokenSuffix}.compute(
        deviceId, sessionId);
}

} // namespace lumetra
