#pragma once

#include "protocol/RecordJson.h"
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

/// The step that maps a JSON value onto the result. Only a text or an optional result may be absent.
template <typename T>
Callbacks<json::value> convertingFor(const Callbacks<T>& callbacks) {
    return callbacks.template after<json::value>([callbacks](const json::value& data) {
        constexpr bool mayBeAbsent = std::same_as<T, QString> || std::assignable_from<T&, std::nullopt_t>;
        if (T result{}; (mayBeAbsent || !data.is_null()) && readJson(data, result))
            callbacks.succeed(std::move(result));
        else
            callbacks.fail(ClientErrors::UNREADABLE_REPLY);
    });
}

template <typename T>
void send(const ServerCall& call, const Callbacks<T>& callbacks) {
    sendForJson(call, convertingFor(callbacks));
}

} // namespace lumetra::ResponseConverter
