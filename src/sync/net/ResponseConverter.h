#pragma once

#include "protocol/RecordJson.h"
#include "protocol/ReplyReader.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/ServerCall.h"

/// Sends a call and turns its reply into the caller's result. An error in the envelope, and a reply that does not
/// convert, go to the error callback. For the source files of the endpoint clients.
namespace lumetra::ResponseConverter {

/// The envelope's data, which is null when there is none.
void sendForJson(const ServerCall& call, const Callbacks<json::value>& callbacks);

/// The whole reply of an outside service, which has no envelope.
void sendForPlainJson(const ServerCall& call, const Callbacks<json::value>& callbacks);

/// Ignores the envelope's data.
void send(const ServerCall& call, const Callbacks<>& callbacks);

/// Only a text or an optional result may be absent.
template <typename T>
inline constexpr bool takesAbsentData = std::same_as<T, QString> || std::assignable_from<T&, std::nullopt_t>;

/// The step that maps a JSON value onto the result.
template <typename T>
Callbacks<json::value> convertingFor(const Callbacks<T>& callbacks) {
    return callbacks.template after<json::value>([callbacks](const json::value& data) {
        if (T result{}; (takesAbsentData<T> || !data.is_null()) && readJson(data, result))
            callbacks.succeed(std::move(result));
        else
            callbacks.fail(ClientErrors::UNREADABLE_REPLY);
    });
}

/// False, having told the error callback, for a text that is no envelope or one with an error.
bool isSuccess(const char* logTag, bool isEnvelope, const std::optional<BasePcbError>& error,
               const OnResponseError& fail);

/// As `sendForJson` with `convertingFor`, but the reply is read straight into the result, without its tree.
/// `onArrival` runs once the whole reply is in, before it is read, while the context lives.
template <typename T>
void send(const ServerCall& call, const Callbacks<T>& callbacks, std::function<void()> onArrival = {}) {
    const auto read = [logTag = call.logTag, callbacks, onArrival = std::move(onArrival)](const QByteArray& body) {
        if (onArrival)
            onArrival();
        std::optional<RecordReply<T>> reply = readReply<T>(body);
        const auto fail = [&callbacks](qint64 code, const QString& text) { callbacks.fail(code, text); };
        if (!isSuccess(logTag, reply.has_value(), reply ? reply->error : std::nullopt, fail))
            return;
        if (reply->dataConverts && (reply->data || takesAbsentData<T>))
            callbacks.succeed(reply->data ? std::move(*reply->data) : T{});
        else
            callbacks.fail(ClientErrors::UNREADABLE_REPLY);
    };
    call.sendForText(callbacks.template after<QByteArray>(read));
}

} // namespace lumetra::ResponseConverter
