#pragma once

#include "view/StoredEditorSettings.h"
#include "view/hud/ToolGroupChoices.h"
#include "view/render/mesh/BoardFont.h"
#include "view/render/mesh/LabelFont.h"

namespace lumetra {

/// The services of this folder. None of them needs a window.
struct ViewServices {
    BoardFont boardFont;
    LabelFont labelFont;
    StoredEditorSettings storedEditorSettings;
    ToolGroupChoices toolGroupChoices;
};

} // namespace lumetra
