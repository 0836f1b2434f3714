/*
 * Decides at each sign-in whether the user should hear of a newer release. check() compares
 * version numbers, consults the stored refusals and leaves the number in m_notice for
 * takeNotice(), which empties it.
 */
#include "app/version/VersionUpdateManager.h"

#include "app/device/DeviceInfo.h"
#include "base/PcbLog.h"
#include "platform/Preferences.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "VersionUpdateManager";

// Each version has its own key, so refusing 42 does not silence 43.
QString preferenceKey(int versionNumber) {
    return PreferenceKeys::KEY_DONT_NOTIFY_FOR_V_ + QString::number(versionNumber);
}

} // namespace

VersionUpdateManager::VersionUpdateManager() {
    connect(&LoginDataHolder::Instance(), &LoginDataHolder::signedIn, this, [this](const LoginObject& login) {
        if (login.versionInfo)
            check(*login.versionInfo);
    });
}

void VersionUpdateManager::check(const VersionInfoDto& latest) {
    const DeviceInfo& device = DeviceInfo::Instance();
    const QString installed = formatText("{0}({1})", device.getVersion(), device.getVersionNumber());
    // Only the numbers are compared; the version text serves the log. Installed 41 against
    // announced 42 goes on, while 42 against 42 stops here.
    if (device.getVersionNumber() >= latest.versionNumber) {
        PcbLog::d(LOGTAG, "** NO NEW VERSION AVAILABLE! [{0}]", installed);
        return;
    }

    const QString news =
        formatText("NEW APP VERSION AVAILABLE! [{0} -> {1}({2})]", installed, latest.version, latest.versionNumber);
    PcbLog::d(LOGTAG, "** {0}", news);
    if (isVersionAlowedToNotify(latest.versionNumber)) {
        PcbLog::d(LOGTAG, "** (notify user) {0}", news);
        // Stored before the signal, because listeners call takeNotice() while it is being emitted.
        // With no listener the number waits until it is taken or a later notice replaces it.
        m_notice = latest.versionNumber;
        Q_EMIT noticeRaised();
    }
}

bool VersionUpdateManager::isVersionAlowedToNotify(int versionNumber) {
    return Preferences::Instance().getInt(preferenceKey(versionNumber)) != 1;
}

void VersionUpdateManager::doNotNotifyThisVersionAgain(int versionNumber) {
    Preferences::Instance().setInt(preferenceKey(versionNumber), 1);
}

} // namespace lumetra
