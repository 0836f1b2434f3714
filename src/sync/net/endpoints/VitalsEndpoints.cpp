#include "sync/net/endpoints/VitalsEndpoints.h"

#include "base/PcbLog.h"
#include "protocol/ApiPaths.h"
#include "sync/net/ClientIdentity.h"
#include "sync/net/RequestInterceptor.h"
#include "sync/net/ResponseConverter.h"

namespace lumetra {

namespace {

constexpr auto HEARTBEAT_LOGTAG = "HeartbeatNetworkDataSource";
constexpr PcbLog::Every IDLE_HEARTBEATS_PER_LOG_LINE{60};

void handleHeartbeatReply(const QByteArray& body, const Callbacks<std::vector<ResponseAction>>& callbacks) {
    const auto actions = HeartbeatReply::parse(body);
    if (!actions)
        return;

    const QString line = formatText("{0} SUCCESS : {1}", ApiPaths::HEARTBEAT, QString::fromUtf8(body));
    if (std::ranges::all_of(*actions, [](ResponseAction action) { return action == ResponseAction::NONE; }))
        PcbLog::d(HEARTBEAT_LOGTAG, line, IDLE_HEARTBEATS_PER_LOG_LINE);
    else
        PcbLog::d(HEARTBEAT_LOGTAG, line);

    callbacks.succeed(*actions);
    Q_EMIT RequestInterceptor::Instance().heartbeatSuccessfulResponse();
}

} // namespace

void HeartbeatNetworkDataSource::get(const QString& projectUuid, qint64 lastCommitMillis, const QString& myHead,
                                     const Callbacks<std::vector<ResponseAction>>& callbacks) {
    const auto& identity = ClientIdentity::Instance();
    auto request = RequestBuilder::get(ApiPaths::HEARTBEAT);
    if (!projectUuid.isEmpty() && !myHead.isEmpty()) {
        request.addUrlParam("projectUuid", projectUuid)
            .addUrlParam("lastCommitMillis", lastCommitMillis)
            .addUrlParam("myHead", myHead);
    }
    request.addUrlParam("instanceId", identity.deviceId);
    if (identity.sessionLoggingEnabled)
        request.addUrlParam("sessionId", identity.sessionId);

    ServerCall{HEARTBEAT_LOGTAG, {}, request}.sendForText(
        callbacks.after<QByteArray>([callbacks](const QByteArray& body) { handleHeartbeatReply(body, callbacks); }));
}

void ConnectivityNetworkDataSource::ping(const Callbacks<>& callbacks) {
    const auto request =
        RequestBuilder::get(ApiPaths::PING).setTimeout(std::chrono::seconds(C::GLOBAL_PING_TIMEOUT_SECS));
    ServerCall{"ConnectivityNetworkDataSource", "ping ...", request, Repeat::Never}.sendForText(
        callbacks.ignoring<QByteArray>());
}

void OnlineStateListNetworkDataSource::getList(const QString& projectUuid,
                                               const Callbacks<std::vector<OnlineState>>& callbacks) {
    using List = std::optional<std::vector<OnlineState>>;
    auto lenient =
        callbacks.after<List>([callbacks](const List& list) { callbacks.succeed(list.value_or(List::value_type())); });
    lenient.onError = [callbacks](qint64 code, const QString& text) {
        if (ClientErrors::isRefusal(code))
            callbacks.succeed({});
        else
            callbacks.fail(code, text);
    };
    const auto request = RequestBuilder::get(ApiPaths::WHO_IS_ONLINE).addUrlParam("projectUuid", projectUuid);
    ResponseConverter::send({"OnlineStateListNetworkDataSource", "retrieving OnlineState list ...", request}, lenient);
}

} // namespace lumetra
