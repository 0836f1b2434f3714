/*
 * Translates between URL-encoded text and lists of fields. `decode` and `hasField` walk the text
 * alike: `takeUntil` splits off a field at `&`, then its name at `=`, and `unescape` turns each
 * part into bytes. Splitting comes before unescaping, so an escaped separator stays part of its
 * name or value.
 */
#include "server/http/Form.h"

#include <QUrl>

#include <charconv>

namespace lumetra::server::Form {

namespace {

constexpr qsizetype MAX_FIELDS = 2000;

std::optional<QByteArray> unescape(std::string_view text) {
    // Unescaping never lengthens a text, so its own size is room enough; the rest is cut off at
    // the end.
    QByteArray bytes(qsizetype(text.size()), Qt::Uninitialized);
    char* out = bytes.data();
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '%') {
            *out++ = text[index] == '+' ? ' ' : text[index];
            continue;
        }
        const char* digits = text.data() + index + 1;
        unsigned char value = 0;
        // Both digits must be there and be hexadecimal: `%4` ends too early, and in `%4g` the
        // parser stops after one digit.
        if (index + 2 >= text.size() || std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2)
            return std::nullopt;
        *out++ = char(value);
        index += 2;
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

/// Removes and returns what precedes the first `separator`, or all of `text`.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Skips the separator too; the minimum covers a text without one, which is used up whole.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

} // namespace

std::optional<Fields> decode(QByteArrayView encoded) {
    Fields fields;
    for (std::string_view rest(encoded.data(), size_t(encoded.size())); !rest.empty();) {
        std::string_view field = takeUntil(rest, '&');
        if (field.empty())
            continue;
        const auto name = unescape(takeUntil(field, '='));
        // Only the first `=` separates, so `a=b=c` gives `a` the value `b=c`, and a lone `a` has
        // an empty value.
        const auto value = unescape(field);
        if (!name || !value || fields.size() == MAX_FIELDS)
            return std::nullopt;
        fields.append({*name, *value});
    }
    return fields;
}

bool hasField(QByteArrayView encoded, QByteArrayView name) {
    for (std::string_view rest(encoded.data(), size_t(encoded.size())); !rest.empty();) {
        std::string_view field = takeUntil(rest, '&');
        // Each byte of a name takes at most three when escaped, so a longer one is another.
        const std::string_view escaped = takeUntil(field, '=');
        if (escaped.size() > size_t(name.size()) * 3)
            continue;
        // A name with a broken escape matches nothing, and the search goes on.
        if (const auto fieldName = unescape(escaped); fieldName && *fieldName == name)
            return true;
    }
    return false;
}

QByteArray encode(const TextFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

} // namespace lumetra::server::Form
