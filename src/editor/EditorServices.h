#pragma once

#include "editor/InputHandler.h"
#include "editor/actions/ActionManager.h"
#include "editor/camera/CameraController.h"
#include "editor/selection/Selector.h"

namespace lumetra {

/// The services of this folder. They need `ModelServices` and `SyncServices`, and `AppServices` for toasts.
struct EditorServices {
    ActionManager actions;
    Selector selector;
    CameraController camera;
    InputHandler input;
};

} // namespace lumetra
