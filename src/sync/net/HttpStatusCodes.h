/*
 * Names the HTTP status codes that the client knows and looks them up by number. The constants
 * serve for direct comparison, and `Values` gathers them for `getByCode`.
 */
#pragma once

#include <algorithm>
#include <array>

namespace lumetra::HttpStatusCodes {

struct Entry {
    int statusCode;
    const char* statusText;
};

inline constexpr Entry CONTINUE{100, "Continue"};
inline constexpr Entry SWITCHING_PROTOCOLS{101, "Switching Protocols"};
inline constexpr Entry PROCESSING{102, "Processing"};
inline constexpr Entry OK{200, "OK"};
inline constexpr Entry CREATED{201, "Created"};
inline constexpr Entry ACCEPTED{202, "Accpeted"};
inline constexpr Entry FOUND{302, "Found"};
inline constexpr Entry BAD_REQUEST{400, "Bad Request"};
inline constexpr Entry UNAUTHORIZED{401, "Unauthorized"};
inline constexpr Entry PAYMENT_REQUIRED{402, "Payment Required"};
inline constexpr Entry FORBIDDEN{403, "Forbidden"};
inline constexpr Entry NOT_FOUND{404, "Not Found"};
inline constexpr Entry INTERNAL_SERVER_ERROR{500, "Internal Server Error"};

// Filled by hand: a constant that is added above but not here is unknown to `getByCode`.
inline constexpr std::array Values{CONTINUE,
                                   SWITCHING_PROTOCOLS,
                                   PROCESSING,
                                   OK,
                                   CREATED,
                                   ACCEPTED,
                                   FOUND,
                                   BAD_REQUEST,
                                   UNAUTHORIZED,
                                   PAYMENT_REQUIRED,
                                   FORBIDDEN,
                                   NOT_FOUND,
                                   INTERNAL_SERVER_ERROR};

// A plain number outside `Values`, to be compared directly; `getByCode(429)` gives the fallback
// text.
inline constexpr int TOO_MANY_REQUESTS = 429;

// Never fails: 404 gives `NOT_FOUND`, while 204, which is not listed, comes back as an entry with
// its own number and the fallback text. The search goes through the array in order, which is cheap
// for so few entries.
constexpr Entry getByCode(int code) {
    const auto found = std::ranges::find(Values, code, &Entry::statusCode);
    return found != Values.end() ? *found : Entry{code, "Currently undefined"};
}

} // namespace lumetra::HttpStatusCodes
