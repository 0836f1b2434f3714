#pragma once

#include "model/elements/ElementFwd.h"

#include <QStringList>

namespace lumetra {

/// The name of each part with its running number, as in "R2". The number counts the parts up to this one whose names
/// begin with its name, so an "RL" counts for the "R" parts after it. A missing name is empty.
QStringList numberedNames(const ElementList& parts);

} // namespace lumetra
