/*
 * Compares the copper layers that a part's members touch with those of the board, and changes the
 * members in place. Turning over concerns the whole part, while the reassignment at the end goes
 * member by member. It works on the elements the group has at that moment, so they must be added
 * before.
 */
#include "schematic/macros/PartSides.h"

#include <algorithm>

namespace lumetra::PartSides {
namespace {

/// The same layer on the other side of the board.
PCBLayer otherSide(PCBLayer layer) {
    if (layer == PCBLayer::SILKSCREEN_TOP)
        return PCBLayer::SILKSCREEN_BOTTOM;
    if (layer == PCBLayer::SILKSCREEN_BOTTOM)
        return PCBLayer::SILKSCREEN_TOP;
    if (!layer.isCopperBased())
        return layer;
    // Reflects the number between the outer layers, so inner layers swap as well: with outer
    // layers 0 and 3, layer 1 becomes 0 + 3 - 1 = 2.
    const int mirrored = PCBLayer::COPPER_TOP_0.number() + PCBLayer::COPPER_BOTTOM_0.number() - layer.number();
    return PCBLayer::GetByNumber(mirrored).value_or(layer);
}

bool isOnCopper(const PCBElement& element) {
    return std::ranges::any_of(element.getAffectedLayers(), &PCBLayer::isCopperBased);
}

// With `turned`, answers how the part would fit after turning over, without changing it.
bool hasCopperOn(const ElementList& members, const ComplexityLevel& level, bool turned) {
    return std::ranges::any_of(members, [&](const ElementPtr& member) {
        return std::ranges::any_of(member->getAffectedLayers(), [&](PCBLayer layer) {
            return layer.isCopperBased() && level.isLayerInList(turned ? otherSide(layer) : layer);
        });
    });
}

void turnOver(const ElementGroup& part, const ElementList& members) {
    const auto box = part.containerRectangle();
    // All members share one centre, so that their arrangement is mirrored too, and not just each
    // shape in its place.
    const MetricCoord center = box ? box->CenterCoord() : MetricCoord();
    for (const ElementPtr& member : members) {
        // Taken before the mirroring, so that the new layer is derived from the original one.
        const LayerList layers = member->getAffectedLayers();
        member->mirrorHorizontal(center);
        if (!layers.empty())
            member->setLayer(otherSide(layers.front()));
    }
}

} // namespace

void fitToBoard(ElementGroup& part, const ComplexityLevel& level) {
    const ElementList members = part.getAllContaining();
    if (std::ranges::none_of(members, [](const ElementPtr& member) { return isOnCopper(*member); }))
        return;
    // A part with any copper that already fits is not turned, nor is one that turning would not
    // help.
    if (!hasCopperOn(members, level, false) && hasCopperOn(members, level, true))
        turnOver(part, members);
    for (const ElementPtr& member : members) {
        const LayerList layers = member->getAffectedLayers();
        if (isOnCopper(*member) &&
            !std::ranges::any_of(layers, [&](PCBLayer layer) { return level.isLayerInList(layer); }))
            member->setLayer(PCBLayer::COPPER_BOTTOM_0);
    }
}

} // namespace lumetra::PartSides
