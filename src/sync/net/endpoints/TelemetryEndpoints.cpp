#include "sync/net/endpoints/TelemetryEndpoints.h"

#include "platform/Configuration.h"
#include "protocol/ApiPaths.h"
#include "protocol/ClientToken.h"
#include "sync/net/ClientIdentity.h"
#include "sync/net/ResponseConverter.h"

namespace lumetra {

void AnalyticsEventNetworkDataSource::send(bool sendSecured, const QString& data, const Callbacks<>& callbacks) {
    auto request = RequestBuilder::post(sendSecured ? ApiPaths::LOG_EVENT_SECURED : ApiPaths::LOG_EVENT_PUBLIC)
                       .addFormBody("data", data);
    if (!sendSecured) {
        const auto& identity = ClientIdentity::Instance();
        request.addFormBody("deviceId", identity.deviceId)
            .addFormBody("sessionId", identity.sessionId)
            .addHeader(ClientToken::HEADER, identity.getAuthToken());
    }
    const Repeat repeat = sendSecured ? Repeat::Always : Repeat::Never;
    ResponseConverter::send({"AnalyticsEventNetworkDataSource", "sending analytics event bag...", request, repeat},
                            callbacks);
}

void CrashReportingNetworkDataSource::report(const QString& reportData, const Callbacks<>& callbacks) {
    const auto request = RequestBuilder::post(ApiPaths::CRASH_REPORT).addFormBody("reportData", reportData);
    ResponseConverter::send({"CrashReportingNetworkDataSource", "sending crash report ...", request}, callbacks);
}

void IpApiNetworkDataSource::get(const Callbacks<json::value>& callbacks) {
    const QString& address = Configuration::Instance().geolocationUrl;
    if (address.isEmpty()) {
        callbacks.fail(ClientErrors::NOT_CONFIGURED);
        return;
    }
    const auto request = RequestBuilder().setAbsolutePath(address);
    ResponseConverter::sendForPlainJson(
        {"IpApiNetworkDataSource", "asking the IP-geolocation service ...", request, Repeat::Never}, callbacks);
}

} // namespace lumetra
