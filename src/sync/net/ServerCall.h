#pragma once

#include "sync/net/Callbacks.h"
#include "sync/net/RequestBuilder.h"

namespace lumetra {

/// When a request that met a transport error is sent once more, after a silent sign-in.
enum class Repeat {
    Always,
    /// For what must not happen twice: only status 401 proves that the server did nothing.
    OnlyIfUnauthorized,
    Never
};

/// One operation of an endpoint client: the request, the re-login and the single repeat.
struct ServerCall {
    /// The longest silence for a request without a time-out of its own, so that no screen waits for ever.
    static constexpr std::chrono::seconds DEFAULT_TIMEOUT{30};

    const char* logTag;
    /// Without one, only failures are logged.
    QString startLine;
    RequestBuilder request;
    Repeat repeat = Repeat::Always;
    /// Adds the fields that the repeat must compute afresh.
    std::function<void(RequestBuilder&)> finishRequest;

    /// Hands over the body of the reply. When the re-login or the repeat fails too, the error is the first one.
    void sendForText(const Callbacks<QByteArray>& callbacks) const;
};

} // namespace lumetra
