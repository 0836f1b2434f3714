#pragma once

#include "base/Json.h"
#include "base/Service.h"

namespace lumetra {

/// The device and the application's version, as logins, analytics and crash reports describe them.
class DeviceInfo : public Service<DeviceInfo> {
public:
    DeviceInfo();

    /// The same at every start on this machine.
    const QString& getDeviceUID() const { return m_uid; }
    int getVersionNumber() const { return m_versionNumber; }
    QString getVersion() const;
    /// As in "2.1.0 [57]".
    QString getversionFullStrRepresentation() const;

    QString getDeviceType() const;
    QString getDeviceModel() const;
    QString getDeviceName() const;
    QString getDeviceOS() const;
    QString getDeviceOSFamily() const;
    /// The English name, such as "German".
    QString getSystemLanguage() const;
    QString getLocale() const;

    json::object getDeviceInfo() const;
    QString getDeviceInfoAsString() const;

private:
    QString m_uid;
    int m_versionNumber;
};

} // namespace lumetra
