#pragma once

#include <QString>

namespace lumetra {

/// The version of this build, such as "1.0.0".
QString productVersion();

} // namespace lumetra
