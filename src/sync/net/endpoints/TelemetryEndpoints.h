#pragma once

#include "base/Json.h"
#include "sync/net/Callbacks.h"

// What the application reports about itself.
namespace lumetra {

namespace AnalyticsEventNetworkDataSource {

/// `data` is the batch as JSON text. It goes with the session when `sendSecured`, else with the client token.
void send(bool sendSecured, const QString& data, const Callbacks<>& callbacks);

} // namespace AnalyticsEventNetworkDataSource

namespace CrashReportingNetworkDataSource {

void report(const QString& reportData, const Callbacks<>& callbacks);

} // namespace CrashReportingNetworkDataSource

namespace IpApiNetworkDataSource {

/// The reply of the IP-geolocation service, whatever it says. Fails inside the call when no such service is set.
void get(const Callbacks<json::value>& callbacks);

} // namespace IpApiNetworkDataSource

} // namespace lumetra
