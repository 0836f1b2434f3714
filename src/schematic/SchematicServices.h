#pragma once

#include "schematic/SchematicEditorInputHandler.h"
#include "schematic/SchematicEditorSettings.h"
#include "schematic/SchematicSelector.h"

namespace lumetra {

/// The services of this folder. They need `EditorServices`, and no window.
struct SchematicServices {
    SchematicEditorSettings settings;
    SchematicSelector selector;
    SchematicEditorInputHandler input;
};

} // namespace lumetra
