#pragma once

#include <QString>

#include <boost/json.hpp>

#include <optional>

namespace lumetra {

namespace json = boost::json;

inline QString toQString(json::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline json::string toJsonString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return json::string(utf8.constData(), size_t(utf8.size()));
}

namespace JsonUtil {

/// Strict JSON; nothing for any other text.
std::optional<json::value> parse(QByteArrayView text);
QByteArray serialize(const json::value& value);

/// Nothing when the member is absent or not a text.
std::optional<QString> getStringValue(const json::object& jo, json::string_view key);
/// Nothing when the member is absent or not a number.
std::optional<double> getNumberValue(const json::object& jo, json::string_view key);

} // namespace JsonUtil

} // namespace lumetra
