#pragma once

#include "model/layers/PCBLayer.h"

namespace lumetra {

/// The colour and the depth of an element, which follow from its layer and its state.
struct ElementStyle {
    PCBLayer layer;
    bool selected = false;
    bool preview = false;
    bool grouped = false;

    Color color() const { return selected ? layer.selectedColor() : layer.color(); }

    /// Of tracks, pads and fills: a selection lies flat in front of the copper.
    float bodyDepth() const { return (selected ? PCBLayer::SELECTION : layer).renderingZDepth(); }
    /// Of curves and handles, which lie further in front while selected.
    float depth() const {
        return bodyDepth() + (selected ? PCBLayer::SelectionCorrection * layer.renderingZDepth() : 0);
    }
    float handleDepth() const { return depth() + PCBLayer::BreakPointElevation; }

    /// At rest a handle has the colour of the line that it lies on, so there is nothing to draw.
    bool showsHandles() const { return selected && !grouped; }
    bool showsMeasures() const { return (selected || preview) && !grouped; }
};

} // namespace lumetra
