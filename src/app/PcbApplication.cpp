/*
 * Sets up the identity of this run and keeps track of scenes. Construction obtains the
 * installation's id, fills the ClientIdentity from the device data and clears the HTTP cookies.
 * Later each scene root registers itself, which updates the host object and the navigation
 * history.
 */
#include "app/PcbApplication.h"

#include "app/device/DeviceInfo.h"
#include "base/Guid.h"
#include "base/PcbLog.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "sync/net/ClientIdentity.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "PcbApplication";

// An empty stored text counts as no id, so a new one is generated and stored for later starts.
QString installId() {
    QString id = Preferences::Instance().getString(PreferenceKeys::KEY_UUID);
    if (id.isEmpty()) {
        id = newGuid();
        Preferences::Instance().setString(PreferenceKeys::KEY_UUID, id);
        PcbLog::d(LOGTAG, "new Guid generated: {0}", id);
    }
    PcbLog::d(LOGTAG, "Application Guid is: {0}", id);
    return id;
}

void describeDevice(ClientIdentity& identity) {
    const DeviceInfo& device = DeviceInfo::Instance();
    identity.deviceId = device.getDeviceUID();
    identity.deviceBrand = device.getDeviceModel();
    identity.deviceName = device.getDeviceName();
    identity.deviceType = device.getDeviceType();
    identity.locale = device.getLocale();
    identity.os = device.getDeviceOS() + " [" + device.getDeviceOSFamily() + ']';
    identity.platform = device.getDeviceOSFamily();
    identity.fullVersion = device.getversionFullStrRepresentation();
}

} // namespace

// DeviceInfo must already exist here, which is why AppServices declares it before the application.
PcbApplication::PcbApplication() : m_uuid(installId()) {
    describeDevice(ClientIdentity::Instance());
    HttpClient::Instance().clearCookies();
}

const QString& PcbApplication::SessionId() const {
    return ClientIdentity::Instance().sessionId;
}

QString PcbApplication::getAuthToken() const {
    return ClientIdentity::Instance().getAuthToken();
}

QObject* PcbApplication::hostObject() const {
    // The QPointer turns null by itself when the scene root is destroyed.
    if (!m_hostObject)
        PcbLog::e(LOGTAG, "The root of this scene does not derive from BaseBehaviour", "hostObject is missing");
    return m_hostObject;
}

void PcbApplication::printNavHistory() const {
    if (PcbLog::isDebugEnabled())
        PcbLog::d(LOGTAG, "Nav history [{0}]", m_navigationHistory.join(" -> "));
}

void PcbApplication::registerSceneRoot(QObject* root, const QString& name) {
    m_hostObject = root;
    // The history is logged before the new name joins it: when C registers after A and B, the log
    // shows "A -> B".
    printNavHistory();
    m_navigationHistory << name;
}

void PcbApplication::setShouldUpdateUserData(bool shouldUpdate) {
    // The flag is set before the signal, so a directly connected slot already reads the new value.
    // Clearing it emits nothing.
    m_shouldUpdateUserData = shouldUpdate;
    if (shouldUpdate)
        Q_EMIT userDataChanged();
}

} // namespace lumetra
