/*
 * Prints and reads JSON in a dialect whose fractional numbers have float precision and whose texts
 * may hold escapes and control characters that the standard refuses. Printing is a recursion
 * between `appendValue` and `appendObject` that adds to one string. Reading tries the standard
 * parser first and, if that fails, once more on a rewritten text. `number` and `toFloat` convert
 * between floats and stored values, and `printAlike` compares two trees by their printed form.
 */
#include "base/JsonText.h"

#include "base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace lumetra {

namespace {

/// Each character of the first is written as a backslash and the letter below it.
constexpr std::string_view ESCAPED_CHARACTERS = "\a\b\f\n\r\t\v\\\"";
// Must stay in step with the list above, position by position: the newline is at index 3 there,
// and so is its letter n here.
constexpr std::string_view ESCAPE_LETTERS = "abfnrtv\\\"";

// The cast matters where `char` is signed: the bytes of a UTF-8 character from 0x80 up would be
// negative and pass for control characters.
bool isControl(char character) {
    return static_cast<unsigned char>(character) < 0x20;
}

void appendEscaped(std::string& out, std::string_view text) {
    // Runs of plain characters are copied at once: keys and texts mostly have nothing to escape.
    size_t plainFrom = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        const bool isCandidate = isControl(character) || character == '\\' || character == '"';
        // Control characters without a letter, such as 0x01, are not found and stay in the text as
        // they are. `withStandardEscapes` makes them readable again.
        const size_t index = isCandidate ? ESCAPED_CHARACTERS.find(character) : std::string_view::npos;
        if (index == std::string_view::npos)
            continue;
        out.append(text.substr(plainFrom, at - plainFrom));
        out += '\\';
        out += ESCAPE_LETTERS[index];
        plainFrom = at + 1;
    }
    // Copies what follows the last escape, or the whole text if there was none. For a, newline, b
    // the loop has written a and the escape, and b is added here.
    out.append(text.substr(plainFrom));
}

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    appendEscaped(out, text);
    out += '"';
}

// Expects a value that has no finite float form: whatever is not NaN is called infinity, whatever
// its sign.
const char* nameOfNonFinite(double value) {
    return std::isnan(value) ? "NaN" : "INFINITY";
}

// Declared ahead because objects and values print each other.
void appendValue(std::string& out, const json::value& value);

void appendObject(std::string& out, const json::object& object) {
    out += '{';
    for (const json::key_value_pair& member : object) {
        // Members lie in one array, so the address tells the first one, which takes no comma.
        if (&member != object.begin())
            out += ',';
        appendQuoted(out, member.key());
        out += ':';
        appendValue(out, member.value());
    }
    out += '}';
}

void appendValue(std::string& out, const json::value& value) {
    switch (value.kind()) {
    case json::kind::null:
        out += "null";
        break;
    case json::kind::bool_:
        out += value.get_bool() ? "true" : "false";
        break;
    case json::kind::int64:
        out += std::to_string(value.get_int64());
        break;
    case json::kind::uint64:
        out += std::to_string(value.get_uint64());
        break;
    case json::kind::double_:
        // The value is printed with the precision of a float. NaN and anything beyond the float
        // range become quoted texts, so the double 1e300 is written as "INFINITY".
        if (const auto narrow = JsonText::toFloat(value))
            NumberText::appendGeneral(out, *narrow);
        else
            appendQuoted(out, nameOfNonFinite(value.get_double()));
        break;
    case json::kind::string:
        appendQuoted(out, value.get_string());
        break;
    case json::kind::array:
        out += '[';
        for (const json::value& entry : value.get_array()) {
            if (&entry != value.get_array().begin())
                out += ',';
            appendValue(out, entry);
        }
        out += ']';
        break;
    case json::kind::object:
        appendObject(out, value.get_object());
        break;
    }
}

std::optional<json::value> parseStandard(std::string_view text, const json::storage_ptr& storage) {
    json::parse_options options;
    // Deeper nesting is an error, which bounds the recursion of code that walks the tree later.
    options.max_depth = JsonText::MAX_DEPTH;
    json::error_code error;
    json::value value = json::parse(text, error, storage, options);
    if (error)
        return std::nullopt;
    return value;
}

void appendUnicodeEscape(std::string& out, char control) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    out += "\\u00";
    out += DIGITS[control >> 4];
    out += DIGITS[control & 0xf];
}

/// Rewrites, within texts, what standard JSON does not allow. An unknown escape stands for its two characters.
std::string withStandardEscapes(std::string_view text) {
    constexpr std::string_view STANDARD_LETTERS = "\"\\/bfnrtu";
    std::string out;
    out.reserve(text.size());
    bool isInText = false;
    for (size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        // A backslash that ends the whole text has no letter to look at. It is copied as it is,
        // and the parser then refuses the text.
        if (isInText && character == '\\' && index + 1 < text.size()) {
            const char letter = text[index + 1];
            if (letter == 'a' || letter == 'v') {
                appendUnicodeEscape(out, letter == 'a' ? '\a' : '\v');
                ++index;
            } else if (STANDARD_LETTERS.find(letter) != std::string_view::npos) {
                // Takes both characters at once, so an escaped quote does not reach the toggle
                // below and the text stays open.
                out += text.substr(index++, 2);
            } else {
                // Doubles the backslash and leaves the letter to the next round, so \q becomes
                // \\q. A raw control character after the backslash is thus escaped as well.
                out += "\\\\";
            }
        } else if (isInText && isControl(character)) {
            appendUnicodeEscape(out, character);
        } else {
            // Flips at a quote and keeps its state at any other character.
            isInText = isInText != (character == '"');
            out += character;
        }
    }
    return out;
}

} // namespace

std::string JsonText::print(const json::value& value) {
    std::string text;
    appendValue(text, value);
    return text;
}

void JsonText::append(std::string& text, const json::value& value) {
    appendValue(text, value);
}

void JsonText::append(std::string& text, const json::object& object) {
    appendObject(text, object);
}

QString JsonText::toString(const json::value& value) {
    return QString::fromStdString(print(value));
}

std::optional<json::value> JsonText::parse(std::string_view text, const json::storage_ptr& storage) {
    if (auto value = parseStandard(text, storage))
        return value;
    // The rewriting costs time only for texts that the standard parser refused. One that is broken
    // in some other way fails here again and gives nothing.
    return parseStandard(withStandardEscapes(text), storage);
}

std::optional<json::value> JsonText::fromString(const QString& text, const json::storage_ptr& storage) {
    const QByteArray utf8 = text.toUtf8();
    return parse(std::string_view(utf8.constData(), size_t(utf8.size())), storage);
}

json::value JsonText::number(float value) {
    if (!std::isfinite(value))
        return nameOfNonFinite(value);
    // Whole numbers become integers and so print without a fraction or exponent: 3.0f is stored as
    // 3.
    if (std::abs(value) < 1e7f && value == std::trunc(value))
        return std::int64_t(value);

    std::string text;
    NumberText::appendGeneral(text, value);
    // Going through the text drops the digits that widening would add: if 0.1f is written as 0.1,
    // the double 0.1 is stored and not 0.10000000149. Should the text not be readable, the plain
    // widened value remains.
    double rounded = value;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

std::optional<float> JsonText::toFloat(const json::value& value) {
    if (!value.is_number())
        return std::nullopt;
    const auto wide = value.to_number<double>();
    // Written as a negation so that NaN, for which each comparison is false, is refused too. The
    // range is checked before the cast, as converting a double beyond it is undefined.
    if (!(std::abs(wide) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(wide);
}

json::value JsonText::nullIfEmpty(json::object object) {
    return object.empty() ? json::value() : json::value(std::move(object));
}

json::value JsonText::nullIfEmpty(json::array array) {
    return array.empty() ? json::value() : json::value(std::move(array));
}

bool JsonText::printAlike(const json::value& left, const json::value& right) {
    if (left.is_object() && right.is_object()) {
        // Members are compared in their order, since that is how they print: two objects with the
        // same members in another order are unlike, though `==` calls them equal. A difference in
        // size also makes them unlike.
        return std::ranges::equal(left.get_object(), right.get_object(), [](const auto& first, const auto& second) {
            return first.key() == second.key() && printAlike(first.value(), second.value());
        });
    }
    if (left.is_array() && right.is_array())
        return std::ranges::equal(left.get_array(), right.get_array(), printAlike);
    // Spares equal values the printing. Unequal ones may still match below when one is a double:
    // 0.1 and the widened 0.1f share a float, and the double 1e300 prints like the text
    // "INFINITY".
    if (left == right)
        return true;
    // Only rounding can make unequal values print alike.
    return (left.is_double() || right.is_double()) && left.is_primitive() && right.is_primitive() &&
           print(left) == print(right);
}

QString StringEscape::StringLiteral(const QString& text) {
    std::string escaped;
    // Gives the escaped content without surrounding quotes, unlike `CharLiteral`, which adds its
    // own.
    appendEscaped(escaped, text.toStdString());
    return QString::fromStdString(escaped);
}

QString StringEscape::CharLiteral(QChar character) {
    // The apostrophe alone is escaped, as it would end the literal; other characters go between
    // the quotes unchanged.
    return character == '\'' ? QString(R"('\'')") : QString("'%1'").arg(character);
}

} // namespace lumetra
