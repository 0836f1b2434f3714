#pragma once

#include "model/elements/ElementPrototypes.h"
#include "model/font/LetterDatabase.h"
#include "model/layers/ComplexityManager.h"
#include "model/layers/LayerManager.h"
#include "model/store/PCBElementsHolder.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {

/// The services of this folder. They need no others.
struct ModelServices {
    ModelServices();

    LayerManager layers;
    PcbEditorSettings settings;
    LetterDatabase letters;
    ElementPrototypes prototypes;
    PCBElementsHolder store;
    ComplexityManager complexity;
};

} // namespace lumetra
