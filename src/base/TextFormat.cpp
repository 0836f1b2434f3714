/*
 * Builds texts from a format and a list of typed arguments. `formatTextWith` copies the format
 * character by character and hands what it finds between braces to `fill`, which picks the
 * argument and lets it write itself. Numbers without a pattern get the general form.
 */
#include "base/TextFormat.h"

#include "base/NumberText.h"

namespace lumetra {

namespace {

template <typename T>
QString numberText(T value, QStringView pattern) {
    return pattern.isEmpty() ? NumberText::general(value) : NumberText::pattern(value, pattern);
}

/// `placeholder` is what stands between the braces.
std::optional<QString> fill(QStringView placeholder, std::span<const FormatArgument> arguments) {
    const qsizetype colon = placeholder.indexOf(':');
    bool isNumber = false;
    // "1:0.00" gives index 1 and the pattern "0.00". An empty or non-numeric index, or one beyond
    // the arguments, yields nothing.
    const size_t index = (colon < 0 ? placeholder : placeholder.first(colon)).toUInt(&isNumber);
    if (!isNumber || index >= arguments.size())
        return std::nullopt;
    return arguments[index].toString(colon < 0 ? QStringView() : placeholder.sliced(colon + 1));
}

} // namespace

QString FormatArgument::toString(QStringView numberPattern) const {
    if (const auto* text = std::get_if<QString>(&m_value))
        return *text;
    // Printed directly, a large integer keeps all its digits; with a pattern it passes through a
    // double, which is exact only up to 2^53.
    if (const auto* integer = std::get_if<qint64>(&m_value))
        return numberPattern.isEmpty() ? QString::number(*integer) : numberText(double(*integer), numberPattern);
    if (const auto* single = std::get_if<float>(&m_value))
        return numberText(*single, numberPattern);
    return numberText(std::get<double>(m_value), numberPattern);
}

QString formatTextWith(QStringView format, std::span<const FormatArgument> arguments) {
    QString result;
    result.reserve(format.size() + 8 * qsizetype(arguments.size()));
    for (qsizetype at = 0; at < format.size(); ++at) {
        const QChar character = format[at];
        const bool doubled = at + 1 < format.size() && format[at + 1] == character;
        if ((character == '{' || character == '}') && doubled) {
            // Skips the first of the pair and lets the second be appended below: "{{0}}" becomes
            // "{0}".
            ++at;
        } else if (const qsizetype end = character == '{' ? format.indexOf('}', at) : -1; end >= 0) {
            if (const auto text = fill(format.sliced(at + 1, end - at - 1), arguments)) {
                result += *text;
                // Continues behind the closing brace. If `fill` gave nothing, only the "{" is
                // appended and the rest follows as plain text.
                at = end;
                continue;
            }
        }
        result += character;
    }
    return result;
}

} // namespace lumetra
