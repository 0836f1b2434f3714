#pragma once

#include "app/PcbApplication.h"
#include "app/device/DeviceInfo.h"
#include "app/device/SoftwareInfo.h"
#include "app/dialogs/DialogManager.h"
#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"

namespace lumetra {

/// The services of this folder. They need `PlatformServices` and `NetServices`, but no window.
struct AppServices {
    AppServices();

    DeviceInfo device;
    SoftwareInfo software;
    PcbApplication application;
    ToastManager toasts;
    DialogManager dialogs;
    AppShell shell;
};

} // namespace lumetra
