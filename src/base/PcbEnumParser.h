#pragma once

#include <QString>

#include <boost/describe.hpp>

#include <optional>

/// Enumeration members by name, for enumerations declared with `BOOST_DESCRIBE_ENUM`.
namespace lumetra::PcbEnumParser {

template <typename T>
std::optional<T> tryParse(const QString& name) {
    if (T value{}; !name.contains(QChar::Null) && boost::describe::enum_from_string(qUtf8Printable(name), value))
        return value;
    return std::nullopt;
}

/// An unknown name gives the member numbered 0.
template <typename T>
T parse(const QString& name) {
    return tryParse<T>(name).value_or(T{});
}

template <typename T>
QString nameOf(T value) {
    return QString::fromLatin1(boost::describe::enum_to_string(value, ""));
}

} // namespace lumetra::PcbEnumParser
