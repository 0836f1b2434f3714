/*
 * Holds shared date patterns, and connectivity timings in whole seconds, as compile-time
 * constants.
 */
#pragma once

namespace lumetra::C {

/// Patterns for `PcbDateTimeConverter::toString`.
inline constexpr auto DT_PATTERN_LOG = "MM-dd HH:mm:ss.fff";
inline constexpr auto DT_PATTERN_SRV = "yyyy-MM-dd HH:mm:ss.fff zz00";
// Has no colons, which Windows does not allow in file names.
inline constexpr auto DT_PATTERN_FOR_FILENAME = "yyyy-MM-dd_HH-mm-ss-fff";

inline constexpr int GLOBAL_CONNECTIVITY_CHECK_INTERVAL_SECS = 10;
inline constexpr int ACTIVE_PROJECT_CONNECTIVITY_CHECK_INTERVAL_SECS = 1;
inline constexpr int GLOBAL_PING_TIMEOUT_SECS = 4;

} // namespace lumetra::C
