#pragma once

#include "base/Constants.h"

#include <QDateTime>

namespace lumetra {

namespace DateTimeUtils {

/// 0001-01-01 00:00, which stands for a missing date.
QDateTime getMinimum();
QDateTime getFarFuture();

} // namespace DateTimeUtils

/// Dates as text, the same in every locale. A text that cannot be read gives `DateTimeUtils::getMinimum()`.
namespace PcbDateTimeConverter {

/// The pattern's tokens are yyyy, MM, dd, HH, mm, ss, fff and zz00 (the offset from UTC, as in "+0530").
QString toString(const QDateTime& dt, const char* pattern = C::DT_PATTERN_SRV);
/// Reads `C::DT_PATTERN_SRV` and gives that instant in local time.
QDateTime fromString(const QString& text);

/// As in "2019-03-14T15:09:26.5350000+01:00".
QString toISO8601String(const QDateTime& dt);
QDateTime fromISO8601String(const QString& text);

} // namespace PcbDateTimeConverter

} // namespace lumetra
