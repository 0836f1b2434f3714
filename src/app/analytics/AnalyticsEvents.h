#pragma once

#include "base/Json.h"

// The kinds of analytics event, as they are sent. Each holds the time of the call, its kind, the run and the device.
namespace lumetra {

/// Something that the user did. An empty `project` is left out.
json::object CommonEvent(const char* category, const char* group, const char* name, const QString& project);
json::object SessionUpdateEvent(bool isAppExit);
json::object DeviceInfoEvent();
json::object SoftwareInfoEvent();
/// Passes on what the geolocation service said.
json::object LocationInfoEvent(const json::object& externalIpApiData);

} // namespace lumetra
