#pragma once

#include "base/PcbDateTimeConverter.h"

#include <string_view>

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
    if (millis == 0)
        return {};
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC);
    const QDate date = time.date();
    if (std::string_view(pattern) != C::DT_PATTERN_SRV || !time.isValid() || date.year() < 0 || date.year() > 9999)
        return PcbDateTimeConverter::toString(time, pattern);
    // Every record of a download carries one, and the general pattern's replacements were a tenth of serving a page.
    const QTime clock = time.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d +0000", date.year(), date.month(), date.day(),
                             clock.hour(), clock.minute(), clock.second(), clock.msec());
}

} // namespace lumetra::server
