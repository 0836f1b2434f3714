#pragma once

#include <sys/resource.h>

#include <optional>

namespace lumetra::server {

/// What a process that the server starts to read outside input may spend.
struct ChildLimits {
    /// Of its data; not set under AddressSanitizer, which reserves far more address space than it uses.
    rlim_t memoryBytes = 0;
    std::optional<rlim_t> processorSeconds;
    /// Added to its niceness.
    int lowerPriority = 0;
};

/// For a child's modifier, after the fork: what is set here holds for the child alone. The child also ends with the
/// server, and writes no core file, as one stopped at its processor limit (or that crashes on hostile input) would
/// otherwise leave one on the disk as large as its memory.
void confineChild(const ChildLimits& limits);

} // namespace lumetra::server
