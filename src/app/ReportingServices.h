#pragma once

#include "app/analytics/PcbAnalytics.h"
#include "app/crash/GlobalErrorHandler.h"
#include "app/version/VersionUpdateManager.h"

namespace lumetra {

/// What the application tells its server about itself, and learns about its own version. Nothing else depends on
/// these; they need `AppServices` and `SyncServices`.
struct ReportingServices {
    ReportingServices();

    /// Lets what is being sent arrive before the process ends, but waits no longer than `limit`.
    void finishSending(std::chrono::milliseconds limit = std::chrono::milliseconds(1500)) const;

    PcbAnalytics analytics;
    GlobalErrorHandler errors;
    VersionUpdateManager versions;
};

} // namespace lumetra
