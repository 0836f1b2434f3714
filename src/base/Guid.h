#pragma once

#include <QString>

namespace lumetra {

/// A random GUID: 36 lowercase characters with hyphens.
QString newGuid();

} // namespace lumetra
