#pragma once

#include "base/Json.h"

#include <string>

namespace lumetra {

/// The text form of element states, snippets and editor settings. It is compact JSON with two peculiarities: floats
/// have at most 7 significant digits, and texts have the escapes "\a" and "\v" but none for other control characters.
namespace JsonText {

inline constexpr int MAX_DEPTH = 64;

/// UTF-8. Every double is printed as a float. Empty containers print as "{}" and "[]"; see `nullIfEmpty`.
std::string print(const json::value& value);
/// Prints onto the end of a text.
void append(std::string& text, const json::value& value);
void append(std::string& text, const json::object& object);
QString toString(const json::value& value);

/// Reads what `print` writes, and standard JSON. Nothing for a damaged text or one nested beyond `MAX_DEPTH`.
std::optional<json::value> parse(std::string_view text, const json::storage_ptr& storage = {});
std::optional<json::value> fromString(const QString& text, const json::storage_ptr& storage = {});

/// The value that printing the float and parsing it again gives: "INFINITY" or "NaN" when it is not finite.
json::value number(float value);
/// Nothing for anything but a number that a float can hold.
std::optional<float> toFloat(const json::value& value);

/// The stored formats write an object or an array without members as null.
json::value nullIfEmpty(json::object object);
json::value nullIfEmpty(json::array array);

/// Whether `print` gives the same text for both, so 2 and 2.0 are alike and the order of members counts.
bool printAlike(const json::value& left, const json::value& right);

} // namespace JsonText

namespace StringEscape {

/// The text as it stands between the quotes of a printed value.
QString StringLiteral(const QString& text);
/// The character between single quotes.
QString CharLiteral(QChar character);

} // namespace StringEscape

} // namespace lumetra
