#pragma once

#include "model/elements/ElementFwd.h"

#include <optional>
#include <string_view>

/// The element classes by the names that stored states give them.
namespace lumetra::ElementRegistry {

std::string_view classNameOf(ElementKind kind);
std::optional<ElementKind> kindOf(std::string_view className);
/// A default-constructed element.
ElementPtr createInstance(ElementKind kind);

} // namespace lumetra::ElementRegistry
