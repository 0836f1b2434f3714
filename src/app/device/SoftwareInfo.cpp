/*
 * Gathers version, build, platform, language and the kind of network into one JSON object. The
 * service's field takes it once on construction, so a network change after that does not show
 * there.
 */
#include "app/device/SoftwareInfo.h"

#include "app/device/DeviceInfo.h"
#include "base/PcbResourceManager.h"

#include <QNetworkInterface>

namespace lumetra {

namespace {

const char* reachability() {
    const char* best = "NotReachable";
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        // A running adapter that is neither loopback nor PPP settles the answer at once. PPP is
        // only remembered, so the local network wins whatever the order.
        if (!adapter.flags().testFlag(QNetworkInterface::IsRunning) || adapter.type() == QNetworkInterface::Loopback)
            continue;
        if (adapter.type() != QNetworkInterface::Ppp)
            return "ReachableViaLocalAreaNetwork";
        best = "ReachableViaCarrierDataNetwork";
    }
    return best;
}

} // namespace

json::object SoftwareInfo::createSoftwareInfo() {
    const DeviceInfo& device = DeviceInfo::Instance();
    return {{"version", toJsonString(device.getVersion())},
            {"version_number", device.getVersionNumber()},
            {"build", toJsonString(uiText("app_build"))},
            {"platform", toJsonString(device.getDeviceOSFamily())},
            {"vantaVersion", qVersion()},
            {"sysLang", toJsonString(device.getSystemLanguage())},
            {"inet", reachability()}};
}

} // namespace lumetra
