#pragma once

#include <QString>

namespace lumetra {

/// A random GUID: 36 lowercase characters with hyphens.
QString newGuid();
/// The same GUID for the same name, on every device, and unlike any random one.
QString guidNamed(const QString& name);

} // namespace lumetra
