#pragma once

#include <QString>

#include <optional>

namespace lumetra::UriExtractor {

/// The value of a query parameter as it stands in the address, not unescaped. Absent unless the address has exactly
/// one "?", and for a parameter whose value holds a further "=".
std::optional<QString> getParameter(const QString& address, const QString& name);

} // namespace lumetra::UriExtractor
