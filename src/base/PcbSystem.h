#pragma once

#include <QDateTime>

/// The wall clock as numbers. These count the date and time as the clock shows them, without conversion to UTC, so
/// values of two devices cannot be compared. Measure durations with `QElapsedTimer`.
namespace lumetra::PcbSystem {

/// Milliseconds since 1970-01-01 00:00.
qint64 getCurrentSystemMillis();
qint64 getMillisFromDate(const QDateTime& dt);
QDateTime dateFromMillis(qint64 millis);

/// Milliseconds since 0001-01-01 00:00.
qint64 getCurrentSystemTicks();
qint64 getTicksFromDate(const QDateTime& dt);
QDateTime dateFromTicks(qint64 ticks);

} // namespace lumetra::PcbSystem
