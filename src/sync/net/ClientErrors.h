#pragma once

#include "protocol/PcbErrorConstants.h"

#include <QString>

#include <chrono>
#include <optional>

/// The failures that the client finds by itself.
namespace lumetra::ClientErrors {

/// The code of a request that got no reply.
inline constexpr int NO_REPLY = 0;

inline constexpr ServerError NOT_CONFIGURED{996, "This service is not set up"};
inline constexpr ServerError SIGNED_OUT{997, "Not signed in"};
inline constexpr ServerError UNREADABLE_REPLY{998, "The server's reply could not be read"};
inline constexpr ServerError EDITOR_MODE{999, "Editor mode - network communication not alowed"};
inline constexpr ServerError NO_ACTIVE_PROJECT{999, "no active project"};
inline constexpr ServerError INTERNAL{9999, "internal error on client side!"};

/// Whether the server understood the request and said no, as opposed to not being heard from.
inline bool isRefusal(qint64 code) {
    return code >= 1000;
}

/// The server has paused the sign-ins of an account after many failed guesses. That says nothing about the
/// credentials that were tried: the same ones may be right once the pause is over.
bool isSignInPause(qint64 code, const QString& text);

/// How long the server asked to wait before the next sign-in, when its refusal says so.
std::optional<std::chrono::seconds> retryTimeOf(const QString& text);

/// A wait for the user to read, as in "40 seconds" or "about 4 minutes".
QString describeWait(std::chrono::seconds wait);

/// A sentence for the user about any failure of a request.
QString describe(qint64 code, const QString& text);

} // namespace lumetra::ClientErrors
