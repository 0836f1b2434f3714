/*
 * Builds the JSON objects that PcbAnalytics queues. Each public function supplies its own members
 * or a ready-made object, and BaseAnalyticsEvent() adds the time, type, session and device to it.
 * Nothing is kept here: the session and device ids are read from ClientIdentity at each call.
 */
#include "app/analytics/AnalyticsEvents.h"

#include "app/device/DeviceInfo.h"
#include "app/device/SoftwareInfo.h"
#include "base/PcbDateTimeConverter.h"
#include "sync/net/ClientIdentity.h"

namespace lumetra {

namespace {

json::object BaseAnalyticsEvent(const char* eventType, json::object ownMembers, const json::object& merged = {}) {
    // Takes over the caller's members instead of copying them, and the common ones join them.
    json::object event = std::move(ownMembers);
    const auto& identity = ClientIdentity::Instance();
    event["created"] = toJsonString(PcbDateTimeConverter::toString(QDateTime::currentDateTime()));
    event["eventType"] = eventType;
    event["sessionId"] = toJsonString(identity.sessionId);
    event["deviceId"] = toJsonString(identity.deviceId);
    // Merged members are written last, so one that shares a key with a member set above replaces
    // it.
    for (const auto& member : merged)
        event[member.key()] = member.value();
    return event;
}

} // namespace

json::object CommonEvent(const char* category, const char* group, const char* name, const QString& project) {
    json::object members{{"category", category}, {"group", group}, {"name", name}};
    if (!project.isEmpty())
        members["project"] = toJsonString(project);
    return BaseAnalyticsEvent("CommonEvent", std::move(members));
}

json::object SessionUpdateEvent(bool isAppExit) {
    return BaseAnalyticsEvent("SessionUpdateEvent", {{"isAppExit", isAppExit}});
}

json::object DeviceInfoEvent() {
    return BaseAnalyticsEvent("DeviceInfoEvent", {}, DeviceInfo::Instance().getDeviceInfo());
}

json::object SoftwareInfoEvent() {
    return BaseAnalyticsEvent("SoftwareInfoEvent", {}, SoftwareInfo::Instance().getSoftwareInfo());
}

json::object LocationInfoEvent(const json::object& externalIpApiData) {
    return BaseAnalyticsEvent("LocationInfoEvent", {}, externalIpApiData);
}

} // namespace lumetra
