#pragma once

#include "base/PcbEnumParser.h"

#include <QString>

#include <concepts>
#include <span>
#include <string_view>
#include <variant>

namespace lumetra {

/// One value for `formatText`. Booleans read "True" and "False", described enumerations by member name.
class FormatArgument {
public:
    FormatArgument(const QString& text) : m_value(text) {}
    FormatArgument(const char* text) : m_value(QString::fromUtf8(text)) {}
    FormatArgument(std::string_view text) : m_value(QString::fromUtf8(text.data(), qsizetype(text.size()))) {}
    FormatArgument(const std::string& text) : FormatArgument(std::string_view(text)) {}
    FormatArgument(float value) : m_value(value) {}
    FormatArgument(double value) : m_value(value) {}
    FormatArgument(std::same_as<bool> auto value) : FormatArgument(value ? "True" : "False") {}

    template <std::integral T, typename = std::enable_if_t<!std::same_as<T, bool>>>
    FormatArgument(T value) : m_value(qint64(value)) {}

    template <typename T, std::enable_if_t<boost::describe::has_describe_enumerators<T>::value, int> = 0>
    FormatArgument(T value) : m_value(PcbEnumParser::nameOf(value)) {}

    /// `numberPattern` applies to numbers only; see `NumberText::pattern`.
    QString toString(QStringView numberPattern = {}) const;

private:
    std::variant<QString, qint64, float, double> m_value;
};

/// Fills the placeholders "{0}" and "{1:0.00}"; a doubled brace is a literal one. A placeholder without an argument
/// stays as it is, and the arguments' own text is never searched for placeholders.
QString formatTextWith(QStringView format, std::span<const FormatArgument> arguments);

template <typename... Args>
QString formatText(const QString& format, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return formatTextWith(format, arguments);
}

/// A value as `formatText` writes it.
inline QString toText(const FormatArgument& value) {
    return value.toString();
}

} // namespace lumetra
