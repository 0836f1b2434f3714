#pragma once

#include "protocol/AccessControll.h"

#include <QString>

namespace lumetra::AccessControllHelper {

/// The level of an option of the two-way access control, which has the editor first.
inline AccessControll getFromUIControll(int selected) {
    return selected == 0 ? AccessControll::EDITOR : AccessControll::READER;
}

/// As the user reads it; empty for `NO_ACCESS`.
QString displayName(AccessControll access);

} // namespace lumetra::AccessControllHelper
