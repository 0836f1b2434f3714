#pragma once

#include "base/PcbDateTimeConverter.h"

#include <boost/describe.hpp>

#include <optional>

namespace lumetra {

/// The latest release of the application.
struct VersionInfoDto {
    int id = 0;
    QString platform;
    /// Larger is newer.
    int versionNumber = 0;
    QString version;
    QString created;

    QDateTime getCreated() const { return PcbDateTimeConverter::fromString(created); }
    void setCreated(const QDateTime& dt) { created = PcbDateTimeConverter::toString(dt); }
};
BOOST_DESCRIBE_STRUCT(VersionInfoDto, (), (id, platform, versionNumber, version, created))

/// The reply to a sign-in. The session itself travels in a cookie.
struct LoginObject {
    QString sessionId;
    bool didRegisterAfterGoogleSignin = false;
    int regWithVersionCode = 0;
    bool isSpecialEditorUser = false;
    std::optional<VersionInfoDto> versionInfo;
};
BOOST_DESCRIBE_STRUCT(LoginObject, (),
                      (sessionId, didRegisterAfterGoogleSignin, regWithVersionCode, isSpecialEditorUser, versionInfo))

} // namespace lumetra
