#pragma once

#include "export/gerber/GerberSettings.h"
#include "model/layers/PCBLayer.h"

namespace lumetra {

/// The solder paste. Offsets are millimetres by which a pad grows. An inverted file paints the whole board and leaves
/// the pads clear.
struct SmdMaskConfig {
    float offsetSmdMask = 0;
    bool isInverted = false;
    bool isBottomSmdNeeded = false;
    bool isTopSmdNeeded = false;
};

/// The solder mask, likewise.
struct SolderMaskConfig {
    float offsetPad = 0;
    float offsetSmdPad = 0;
    /// No element grows by it.
    float offsetOther = 0;
    bool isInverted = false;
    bool isBottomNeeded = false;
    bool isTopNeeded = false;
};

struct ExcellonSettings {
    bool isDrillFileNeeded = false;
};

/// The order of one Gerber export.
struct GerberExporterConfigPackage {
    GerberSettings gerberSettings;
    SmdMaskConfig smdMaskConfig;
    SolderMaskConfig solderMaskConfig;
    ExcellonSettings excellonConfig;
    /// In the order of the dialog's list.
    LayerList layerList;
};

} // namespace lumetra
