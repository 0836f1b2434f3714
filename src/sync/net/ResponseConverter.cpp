#include "sync/net/ResponseConverter.h"

#include "base/PcbLog.h"
#include "protocol/BasePcbResponse.h"

namespace lumetra::ResponseConverter {

namespace {

void reportUnreadable(const char* logTag, const Callbacks<json::value>& callbacks) {
    PcbLog::d(logTag, "response is null");
    callbacks.fail(ClientErrors::UNREADABLE_REPLY);
}

} // namespace

void sendForJson(const ServerCall& call, const Callbacks<json::value>& callbacks) {
    call.sendForText(callbacks.after<QByteArray>([logTag = call.logTag, callbacks](const QByteArray& body) {
        std::optional<BasePcbResponse> response = BasePcbResponse::parse(body);
        if (!response) {
            reportUnreadable(logTag, callbacks);
        } else if (response->hasError()) {
            PcbLog::d(logTag, "Error: {0}", response->error->ToString());
            callbacks.fail(response->error->status, response->error->message);
        } else {
            callbacks.succeed(std::move(response->data));
        }
    }));
}

void sendForPlainJson(const ServerCall& call, const Callbacks<json::value>& callbacks) {
    call.sendForText(callbacks.after<QByteArray>([logTag = call.logTag, callbacks](const QByteArray& body) {
        if (std::optional<json::value> value = JsonUtil::parse(body))
            callbacks.succeed(std::move(*value));
        else
            reportUnreadable(logTag, callbacks);
    }));
}

void send(const ServerCall& call, const Callbacks<>& callbacks) {
    sendForJson(call, callbacks.ignoring<json::value>());
}

} // namespace lumetra::ResponseConverter
