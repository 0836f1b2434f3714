/*
 * Sets limits and a death signal on the calling process, which stay in force across an exec.
 */
#include "server/files/ChildLimits.h"

#include <sys/prctl.h>

#include <csignal>

namespace lumetra::server {

void confineChild(const ChildLimits& limits) {
    // Linux ties this signal to the thread that forked, so that thread must outlive the child.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    constexpr rlimit NO_CORE{0, 0};
    setrlimit(RLIMIT_CORE, &NO_CORE);
    if (limits.lowerPriority != 0)
        setpriority(PRIO_PROCESS, 0, limits.lowerPriority);
    if (limits.processorSeconds) {
        const rlimit processor{*limits.processorSeconds, *limits.processorSeconds};
        setrlimit(RLIMIT_CPU, &processor);
    }
#ifndef __SANITIZE_ADDRESS__
    const rlimit memory{limits.memoryBytes, limits.memoryBytes};
    setrlimit(RLIMIT_DATA, &memory);
#endif
}

} // namespace lumetra::server
