#pragma once

#include <QString>

#include <optional>

namespace lumetra::EmailMatcher {

/// Whether the whole text is an address.
bool IsEmail(const QString& email);
/// The first address within the text.
std::optional<QString> GetEmail(const QString& email);

} // namespace lumetra::EmailMatcher
