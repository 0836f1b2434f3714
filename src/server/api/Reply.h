#pragma once

#include "protocol/BasePcbResponse.h"
#include "protocol/RecordJson.h"
#include "server/http/HttpMessage.h"

namespace lumetra::server {

/// Thrown to end a request with an error in the envelope. An open transaction is rolled back on the way.
struct Refusal {
    Refusal(const ServerError& error) : code(error.code), message(error.message) {}
    /// With a text that says more than the table's.
    Refusal(const ServerError& error, QString explanation) : code(error.code), message(std::move(explanation)) {}

    int code;
    QString message;
};

/// Thrown to end a request with status 401, on which the application signs in again.
struct Unauthorized {};

inline HttpResponse jsonResponse(const QByteArray& text) {
    return {200, "application/json; charset=utf-8", text};
}

/// An envelope with this data, or with none.
inline HttpResponse reply(json::value data = {}) {
    return jsonResponse(BasePcbResponse::success(std::move(data)).serialize());
}

/// A record as JSON, with one text member set from bytes. `QString` would drop a byte-order mark.
template <Record T>
json::value withRawText(const T& record, const char* member, const QByteArray& utf8) {
    json::value value = toJson(record);
    value.get_object()[member] = std::string_view(utf8.constData(), size_t(utf8.size()));
    return value;
}

} // namespace lumetra::server
