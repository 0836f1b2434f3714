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

bool isSuccess(const char* logTag, bool isEnvelope, const std::optional<BasePcbError>& error,
               const OnResponseError& fail) {
    if (!isEnvelope) {
        PcbLog::d(logTag, "response is null");
        fail(ClientErrors::UNREADABLE_REPLY.code, ClientErrors::UNREADABLE_REPLY.message);
        return false;
    }
    if (error && error->status != 0) {
        PcbLog::d(logTag, "Error: {0}", error->ToString());
        fail(error->status, error->message);
        return false;
    }
    return true;
}

void sendForJson(const ServerCall& call, const Callbacks<json::value>& callbacks) {
    call.sendForText(callbacks.after<QByteArray>([logTag = call.logTag, callbacks](const QByteArray& body) {
        std::optional<BasePcbResponse> response = BasePcbResponse::parse(body);
        const auto fail = [&callbacks](qint64 code, const QString& text) { callbacks.fail(code, text); };
        if (isSuccess(logTag, response.has_value(), response ? response->error : std::nullopt, fail))
            callbacks.succeed(std::move(response->data));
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
