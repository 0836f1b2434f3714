#pragma once

#include "sync/PcbNetworkManager.h"
#include "sync/ProjectDrawer.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"
#include "sync/SnippetNetworkWatcher.h"
#include "sync/UnsentEditsGuard.h"
#include "sync/net/NetServices.h"

namespace lumetra {

/// The services of this folder. They need `PlatformServices` and `ModelServices`.
struct SyncServices {
    NetServices net;
    SnippetNetworkWatcher downloads;
    PushableContainer pushQueue;
    SmartProjectManager projects{pushQueue};
    ProjectDrawer drawer;
    UnsentEditsGuard guard{pushQueue};
    PcbNetworkManager network;
};

} // namespace lumetra
