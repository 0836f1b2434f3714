#include "model/elements/PadCopper.h"

#include "model/elements/Board.h"
#include "model/elements/Pad.h"
#include "model/store/PCBElementsHolder.h"

#include <array>

namespace lumetra {
namespace {

/// The copper layers of each level, from the bottom side up; the copper of every pad on the board is looked up here.
const LayerList& copperLayersOf(ComplexityLevel level) {
    static const auto levels = [] {
        std::array<LayerList, ComplexityLevel::MAX_STANCE> copper;
        for (int id = 0; id < ComplexityLevel::MAX_STANCE; ++id) {
            copper[size_t(id)] = ComplexityLevel{id}.layers();
            std::erase_if(copper[size_t(id)], [](PCBLayer layer) { return !layer.isCopperBased(); });
        }
        return copper;
    }();
    static const LayerList none;
    return ComplexityLevel::exists(level.id) ? levels[size_t(level.id)] : none;
}

bool goesThroughTheBoard(const Pad& pad, const LayerList& copper) {
    return copper.size() >= 2 && pad.layer.isValid() && pad.layer.isCopperBased();
}

const PositionableBasicShape& shapeOn(const Pad& pad, PCBLayer layer) {
    if (layer == PCBLayer::COPPER_TOP_0)
        return pad.shape1;
    return layer == PCBLayer::COPPER_BOTTOM_0 ? pad.shape2 : pad.middleShape;
}

} // namespace

PositionableBasicShape PadCopper::onLayer() const {
    PositionableBasicShape copy = *shape;
    copy.layer = layer;
    return copy;
}

PadCoppers padCopper(const Pad& pad, ComplexityLevel level) {
    const LayerList& copper = copperLayersOf(level);
    if (!goesThroughTheBoard(pad, copper))
        return {{pad.layer, &pad.shape1}};
    PadCoppers coppers;
    for (const PCBLayer layer : copper)
        coppers.push_back({layer, &shapeOn(pad, layer)});
    return coppers;
}

const PositionableBasicShape* padCopperOn(const Pad& pad, PCBLayer layer, ComplexityLevel level) {
    const LayerList& copper = copperLayersOf(level);
    if (!goesThroughTheBoard(pad, copper))
        return pad.layer == layer ? &pad.shape1 : nullptr;
    return std::ranges::count(copper, layer) > 0 ? &shapeOn(pad, layer) : nullptr;
}

ComplexityLevel openBoardLevel() {
    if (!PCBElementsHolder::IsInitialized())
        return {};
    return {Board::Instance().complexityLevelId};
}

} // namespace lumetra
