#pragma once

#include "base/PcbDateTimeConverter.h"

namespace lumetra::server {

/// Milliseconds since 1970 in UTC, the form in which the database holds every time.
inline qint64 now() {
    return QDateTime::currentMSecsSinceEpoch();
}

/// Negative for the past.
inline qint64 secondsFromNow(qint64 seconds) {
    return now() + seconds * 1000;
}

/// A stored time as the records carry it; empty for 0, which stands for "never".
inline QString dateText(qint64 millis, const char* pattern = C::DT_PATTERN_SRV) {
    return millis == 0 ? QString()
                       : PcbDateTimeConverter::toString(QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC), pattern);
}

} // namespace lumetra::server
