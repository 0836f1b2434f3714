#pragma once

#include "base/MD5Hash.h"

namespace lumetra {

/// The proof, on a request without a session, that it comes from the application. The four parts are deployment
/// settings that the application and the server must share.
struct ClientToken {
    static constexpr auto HEADER = "x-pcb-authentication-token";

    QString applicationKey;
    QString prefix;
    QString salt;
    QString suffix;

    /// `sessionId` is the id of the application's run, not of a server session.
    QString compute(const QString& deviceId, const QString& sessionId) const {
        return MD5Hash::CreateMD5(prefix + deviceId + salt + applicationKey + sessionId + suffix);
    }
};

} // namespace lumetra
