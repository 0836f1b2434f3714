/*
 * Turns a level's id into its wording and its ordered layers; the membership test searches that
 * same list.
 */
#include "model/layers/ComplexityLevel.h"

namespace lumetra {

QString ComplexityLevel::descriptionText() const {
    if (id == 0)
        return "Single-sided";
    return id == 1 ? "Double-sided" : QString::number(2 * id) + "-layered";
}

LayerList ComplexityLevel::layers() const {
    if (id == 0)
        return {PCBLayer::COPPER_BOTTOM_0, PCBLayer::BOARD_OUTLINE, PCBLayer::SILKSCREEN_TOP};

    LayerList layers{PCBLayer::SILKSCREEN_BOTTOM};
    const auto addCopper = [&layers](int number) {
        if (const auto layer = PCBLayer::GetByNumber(number))
            layers.push_back(*layer);
    };
    // Copper runs inwards from the bottom, then outwards to the top. Id 2 gives bottom, bottom -
    // 1, the outline, top + 1, top. A number that has no layer is skipped.
    for (int depth = 0; depth < numberOfCopperLayers(); ++depth)
        addCopper(PCBLayer::COPPER_BOTTOM_0.number() - depth);
    layers.push_back(PCBLayer::BOARD_OUTLINE);
    for (int depth = numberOfCopperLayers() - 1; depth >= 0; --depth)
        addCopper(PCBLayer::COPPER_TOP_0.number() + depth);
    layers.push_back(PCBLayer::SILKSCREEN_TOP);
    return layers;
}

bool ComplexityLevel::isLayerInList(PCBLayer layer) const {
    return std::ranges::count(layers(), layer) > 0;
}

} // namespace lumetra
