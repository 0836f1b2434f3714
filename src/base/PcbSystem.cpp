/*
 * Turns the wall clock into numbers and back. The tick functions go through the millisecond ones
 * and only shift the starting point.
 */
#include "base/PcbSystem.h"

namespace lumetra::PcbSystem {

namespace {

// The 719,162 days from 0001-01-01 to 1970-01-01, times 86,400,000 milliseconds.
constexpr qint64 TICKS_AT_1970 = 62'135'596'800'000;

} // namespace

qint64 getCurrentSystemMillis() {
    return getMillisFromDate(QDateTime::currentDateTime());
}

qint64 getMillisFromDate(const QDateTime& dt) {
    // Labels the local reading as UTC, so 1970-01-01 01:00 gives 3,600,000 in every time zone.
    return QDateTime(dt.date(), dt.time(), Qt::UTC).toMSecsSinceEpoch();
}

QDateTime dateFromMillis(qint64 millis) {
    const QDateTime clockFace = QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC);
    return QDateTime(clockFace.date(), clockFace.time());
}

qint64 getCurrentSystemTicks() {
    return getTicksFromDate(QDateTime::currentDateTime());
}

qint64 getTicksFromDate(const QDateTime& dt) {
    return getMillisFromDate(dt) + TICKS_AT_1970;
}

QDateTime dateFromTicks(qint64 ticks) {
    return dateFromMillis(ticks - TICKS_AT_1970);
}

} // namespace lumetra::PcbSystem
