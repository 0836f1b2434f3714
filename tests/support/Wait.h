#pragma once

#include <chrono>
#include <functional>

namespace lumetra::test {

/// Runs the event loop until `condition` holds. The limit only ends a test that has failed anyway, so it is generous.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Runs the event loop for a while, for showing that something does not happen.
void runEventsFor(std::chrono::milliseconds duration);

/// Runs what is queued, deferred deletions included.
void runPendingEvents();

} // namespace lumetra::test
