#pragma once

#include "model/layers/PCBLayer.h"

namespace lumetra::MacroLayerHelper {

/// The layer for one of a library file. Nothing for those that are neither copper nor print (masks, keep-outs, notes).
constexpr std::optional<PCBLayer> getLayerFromLayerNumber(int xmlLayerNumber, bool isLayerSwitched) {
    const auto front = [=](PCBLayer top, PCBLayer bottom) { return isLayerSwitched ? top : bottom; };
    const auto back = [=](PCBLayer top, PCBLayer bottom) { return isLayerSwitched ? bottom : top; };
    switch (xmlLayerNumber) {
    case 16:
        return back(PCBLayer::COPPER_TOP_0, PCBLayer::COPPER_BOTTOM_0);
    case 21: // outlines
    case 25: // names
    case 27: // values
    case 51: // documentation
        return front(PCBLayer::SILKSCREEN_TOP, PCBLayer::SILKSCREEN_BOTTOM);
    case 22:
    case 26:
    case 28:
    case 52:
        return back(PCBLayer::SILKSCREEN_TOP, PCBLayer::SILKSCREEN_BOTTOM);
    default:
        if (xmlLayerNumber < 1 || xmlLayerNumber > 18)
            return std::nullopt;
        return front(PCBLayer::COPPER_TOP_0, PCBLayer::COPPER_BOTTOM_0);
    }
}

} // namespace lumetra::MacroLayerHelper
