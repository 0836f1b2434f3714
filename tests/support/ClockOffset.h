#pragma once

#include <QProcessEnvironment>

namespace lumetra::test {

/// Moves the clock of a process started with this environment, time of day and epoch alike, as in "+5h" or "-90m";
/// timers keep the real pace. It uses Debian's faketime, and throws when that is missing.
void offsetClock(QProcessEnvironment& environment, const QString& offset);

} // namespace lumetra::test
