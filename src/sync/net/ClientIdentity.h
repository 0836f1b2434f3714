#pragma once

#include "base/Guid.h"
#include "base/Service.h"

namespace lumetra {

/// What requests tell the server about this device and this run. The application object fills it in at start-up.
struct ClientIdentity : Service<ClientIdentity> {
    QString deviceId = newGuid();
    QString deviceBrand;
    QString deviceName;
    QString deviceType;
    QString locale;
    /// The system's name and version, then its family in square brackets.
    QString os;
    /// The name of the platform that the application runs on.
    QString platform;
    /// As in "2.1.0 [57]".
    QString fullVersion;

    /// The id of this run of the application, not of a server session.
    QString sessionId = newGuid();
    /// Whether the heartbeat carries `sessionId`.
    bool sessionLoggingEnabled = true;

    /// The client token of this run.
    QString getAuthToken() const;
};

} // namespace lumetra
