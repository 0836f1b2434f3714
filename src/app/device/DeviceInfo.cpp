/*
 * Gathers facts about the machine, mostly from QSysInfo, and joins them in getDeviceInfo() as one
 * JSON object. The device id and version number are worked out once, in the constructor, while the
 * other getters ask again at each call.
 */
#include "app/device/DeviceInfo.h"

#include "app/device/DisplayMetrics.h"
#include "base/MD5Hash.h"
#include "base/PcbResourceManager.h"
#include "base/Version.h"

#include <QFile>
#include <QSysInfo>

namespace lumetra {

namespace {

/// The machine id itself is confidential, so only a digest of it leaves the machine.
QString deviceUid() {
    const QString machineId = QString::fromLatin1(QSysInfo::machineUniqueId());
    // Without a machine id the host name stands in, and the result then follows a renamed host.
    // The prefix makes the digest differ from a plain one of the same id.
    return MD5Hash::CreateMD5("lumetra:" + (machineId.isEmpty() ? QSysInfo::machineHostName() : machineId));
}

} // namespace

// toInt() gives 0 for a text that is not a number.
DeviceInfo::DeviceInfo() : m_uid(deviceUid()), m_versionNumber(uiText("app_version_number").toInt()) {}

QString DeviceInfo::getVersion() const {
    return productVersion();
}

QString DeviceInfo::getversionFullStrRepresentation() const {
    return formatText("{0} [{1}]", getVersion(), m_versionNumber);
}

QString DeviceInfo::getDeviceType() const {
    const QString system = QSysInfo::productType();
    return system == "android" || system == "ios" ? "Handheld" : "Desktop";
}

// Reads the product name that Linux exposes from the firmware. Where the file cannot be opened or
// its first line is blank, the CPU architecture, such as "x86_64", is returned.
QString DeviceInfo::getDeviceModel() const {
    QFile firmwareName("/sys/class/dmi/id/product_name");
    const QString model = firmwareName.open(QIODevice::ReadOnly) ? firmwareName.readLine().trimmed() : QByteArray();
    return model.isEmpty() ? QSysInfo::currentCpuArchitecture() : model;
}

QString DeviceInfo::getDeviceName() const {
    return QSysInfo::machineHostName();
}

QString DeviceInfo::getDeviceOS() const {
    return QSysInfo::prettyProductName();
}

// The device type is tested first because a handheld's kernel could match the table: Android has
// the kernel type "linux" but yields "Other". A desktop kernel missing from the table yields
// "Other" too.
QString DeviceInfo::getDeviceOSFamily() const {
    static const QHash<QString, QString> FAMILIES{{"linux", "Linux"}, {"darwin", "MacOSX"}, {"winnt", "Windows"}};
    return getDeviceType() == "Desktop" ? FAMILIES.value(QSysInfo::kernelType(), "Other") : "Other";
}

QString DeviceInfo::getSystemLanguage() const {
    // This is the application's default locale, which is the system's unless QLocale::setDefault()
    // has changed it.
    const QLocale::Language language = QLocale().language();
    // The C locale would be named "C", so it is reported as English.
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language);
}

QString DeviceInfo::getLocale() const {
    return LocaleInfo().getLocale();
}

json::object DeviceInfo::getDeviceInfo() const {
    return {{"device_type", toJsonString(getDeviceType())}, {"device_model", toJsonString(getDeviceModel())},
            {"device_name", toJsonString(getDeviceName())}, {"device_uid", toJsonString(m_uid)},
            {"device_os", toJsonString(getDeviceOS())},     {"device_os_family", toJsonString(getDeviceOSFamily())},
            {"locale", toJsonString(getLocale())},          {"syslang", toJsonString(getSystemLanguage())},
            {"display", DisplayMetrics().getMetrics()}};
}

QString DeviceInfo::getDeviceInfoAsString() const {
    return QString::fromUtf8(JsonUtil::serialize(getDeviceInfo()));
}

} // namespace lumetra
