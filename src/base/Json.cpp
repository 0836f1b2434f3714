/*
 * Wraps Boost.JSON so that bad text and members of the wrong type give an empty optional instead
 * of an exception. A member that is null counts as one of the wrong type, just as if it were
 * absent.
 */
#include "base/Json.h"

namespace lumetra::JsonUtil {

std::optional<json::value> parse(QByteArrayView text, json::storage_ptr storage) {
    json::error_code error;
    json::value value = json::parse(json::string_view(text.data(), size_t(text.size())), error, std::move(storage));
    if (error)
        return std::nullopt;
    // Moving keeps the tree in the storage that the caller chose.
    return std::optional<json::value>(std::in_place, std::move(value));
}

QByteArray serialize(const json::value& value) {
    return QByteArray::fromStdString(json::serialize(value));
}

std::optional<QString> getStringValue(const json::object& jo, json::string_view key) {
    const json::value* member = jo.if_contains(key);
    if (!member || !member->is_string())
        return std::nullopt;
    return toQString(member->get_string());
}

std::optional<double> getNumberValue(const json::object& jo, json::string_view key) {
    const json::value* member = jo.if_contains(key);
    if (!member || !member->is_number())
        return std::nullopt;
    // Integers are accepted too: 3 gives 3.0, and those beyond 2^53 may be rounded.
    return member->to_number<double>();
}

} // namespace lumetra::JsonUtil
