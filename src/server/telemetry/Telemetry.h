#pragma once

#include "server/storage/Connection.h"

/// Crash reports and analytics events, which anybody may send, and of which only the newest are kept.
namespace lumetra::server::Telemetry {

/// What a row costs on the disk: its text, and a share of the table and its indexes that covers the rest of the row,
/// its index entries and the room that the trees leave free. What a sender may send and what is kept count in this.
qint64 costOf(qint64 textBytes);

/// Removes the oldest rows of each table until the rest cost at most `megabytes`.
void keepNewest(Connection& db, int megabytes);

} // namespace lumetra::server::Telemetry
