#include "server/telemetry/Telemetry.h"

namespace lumetra::server::Telemetry {

namespace {

/// Measured with tiny events, whose rows cost most beside their text, on both databases.
constexpr qint64 ROW_BYTES = 320;

/// Found first, so that the sum is reckoned without holding the lock that writes wait for.
void keepNewestOf(Connection& db, std::string_view table, int megabytes) {
    // Where not even the newest row fits, all that were found go; an empty table gives null, which reads as 0.
    const std::string find = "SELECT COALESCE(MIN(CASE WHEN total <= ? THEN id END), MAX(id) + 1) AS oldest FROM "
                             "(SELECT id, SUM(LENGTH(content) + ?) OVER (ORDER BY id DESC) AS total FROM " +
                             std::string(table) + ") newest";
    const qint64 oldest = db.selectOne(find, {qint64(megabytes) * 1024 * 1024, ROW_BYTES})->integer("oldest");
    db.change("DELETE FROM " + std::string(table) + " WHERE id < ?", {oldest});
}

} // namespace

qint64 costOf(qint64 textBytes) {
    return textBytes + ROW_BYTES;
}

void keepNewest(Connection& db, int megabytes) {
    keepNewestOf(db, "crash_reports", megabytes);
    keepNewestOf(db, "analytics_events", megabytes);
}

} // namespace lumetra::server::Telemetry
