/*
 * Converts single values between the fields of a class and JSON, as the overloads that the table's
 * templates pick by type. Reading returns whether the member was usable and otherwise leaves the
 * field untouched, so that the caller can keep it, zero it or reject the state. When writing,
 * points and rectangles pass each coordinate through the float overload, so all are rounded alike.
 */
#include "model/json/StoredFields.h"

#include "base/JsonText.h"

#include <cmath>

namespace lumetra {

json::value StoredFields::toJson(float value) {
    return JsonText::number(value);
}

json::value StoredFields::toJson(MetricCoord point) {
    json::object object(2);
    object.emplace("x", toJson(point.x));
    object.emplace("y", toJson(point.y));
    return object;
}

json::value StoredFields::toJson(const ContainerRectangle& rectangle) {
    json::object corners = rectangle.ToJson();
    for (json::key_value_pair& corner : corners) {
        // Counts on corners that are objects of numbers: as_object and to_number throw on anything
        // else.
        for (json::key_value_pair& axis : corner.value().as_object())
            axis.value() = toJson(float(axis.value().to_number<double>()));
    }
    return corners;
}

bool StoredFields::fromJson(const json::value& member, bool& value) {
    if (member.is_bool())
        value = member.get_bool();
    return member.is_bool();
}

bool StoredFields::fromJson(const json::value& member, int& value) {
    json::error_code error;
    // A fraction such as 1.5 or a number beyond int sets the error, while 2.0 reads as 2.
    const int number = member.to_number<int>(error);
    if (!error)
        value = number;
    return !error;
}

bool StoredFields::fromJson(const json::value& member, float& value) {
    const std::optional<float> number = JsonText::toFloat(member);
    value = number.value_or(value);
    return number.has_value();
}

bool StoredFields::fromJson(const json::value& member, QString& text) {
    if (member.is_string())
        text = toQString(member.get_string());
    return member.is_string();
}

bool StoredFields::fromJson(const json::value& member, MetricCoord& point) {
    const auto readAxis = [&member](json::string_view key, float& axis) {
        const json::value* number = member.get_object().if_contains(key);
        return number && fromJson(*number, axis);
    };
    // Read into a local first, so that a point with "x" but no "y" does not change half of the
    // field.
    MetricCoord read;
    if (!member.is_object() || !readAxis("x", read.x) || !readAxis("y", read.y))
        return false;
    point = read;
    return true;
}

bool StoredFields::fromJson(const json::value& member, ContainerRectangle& rectangle) {
    const std::optional<ContainerRectangle> read = ContainerRectangle::FromJson(member);
    // One sum checks both sizes, as an infinite or NaN width or height makes it non-finite.
    if (!read || !std::isfinite(read->getWidth() + read->getHeight()))
        return false;
    rectangle = *read;
    return true;
}

bool StoredFields::fromJson(const json::value& member, PCBLayer& layer) {
    const std::optional<PCBLayer> read = PCBLayer::FromJson(member);
    layer = read.value_or(layer);
    return read.has_value();
}

bool StoredFields::fromJson(const json::value& member, Subtree& subtree) {
    // The copy gets memory of its own, as it outlives the state that is being read.
    if (member.is_object())
        subtree = std::make_shared<const json::object>(member.get_object(), json::storage_ptr());
    return member.is_object();
}

bool StoredFields::isName(const json::value& member, const char* name) {
    // The whole text has to match, as its length is compared too: a mere prefix of the name fails.
    const json::string* text = member.if_string();
    return text && qstrnicmp(text->data(), qsizetype(text->size()), name) == 0;
}

} // namespace lumetra
