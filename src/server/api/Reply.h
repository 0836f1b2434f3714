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

/// Appends `value` quoted and escaped as `json::serialize` writes it. Runs of plain characters are copied at once: the
/// texts of a download are most of what it carries, and they are mostly plain.
inline void appendJsonString(std::string& text, std::string_view value) {
    constexpr std::string_view LETTERS = "uuuuuuuubtnufruuuuuuuuuuuuuuuuuu";
    constexpr std::string_view DIGITS = "0123456789abcdef";
    text += '"';
    size_t plainFrom = 0;
    for (size_t at = 0; at < value.size(); ++at) {
        const auto character = static_cast<unsigned char>(value[at]);
        if (character >= 0x20 && character != '"' && character != '\\')
            continue;
        text.append(value.substr(plainFrom, at - plainFrom));
        text += '\\';
        if (character >= 0x20) {
            text += char(character);
        } else if (const char letter = LETTERS[character]; letter != 'u') {
            text += letter;
        } else {
            text += "u00";
            text += DIGITS[character >> 4];
            text += DIGITS[character & 0xf];
        }
        plainFrom = at + 1;
    }
    text.append(value.substr(plainFrom));
    text += '"';
}

/// Appends `record` as `serialize(withRawText(...))` would write it, without copying the text into the tree first.
inline void appendWithRawText(std::string& text, const json::object& record, std::string_view member,
                              const QByteArray& utf8) {
    const std::string_view raw(utf8.constData(), size_t(utf8.size()));
    bool written = false;
    text += '{';
    for (const json::key_value_pair& pair : record) {
        if (text.back() != '{')
            text += ',';
        appendJsonString(text, pair.key());
        text += ':';
        if (pair.key() == member) {
            appendJsonString(text, raw);
            written = true;
        } else {
            text += json::serialize(pair.value());
        }
    }
    if (!written) {
        if (text.back() != '{')
            text += ',';
        appendJsonString(text, member);
        text += ':';
        appendJsonString(text, raw);
    }
    text += '}';
}

/// An envelope around data that is already JSON text, as `reply` would write it.
inline HttpResponse replyWithText(const QByteArray& dataText) {
    return jsonResponse("{\"data\":" + dataText + '}');
}

} // namespace lumetra::server
