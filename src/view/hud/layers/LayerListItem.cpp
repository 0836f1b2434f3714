/*
 * Copies what the layer controls need to know about a layer into a plain value for QML. An item
 * shows the moment of the call, so a later change of visibility or selection needs a new one.
 */
#include "view/hud/layers/LayerListItem.h"

#include "model/layers/LayerManager.h"
#include "view/render/BoardColors.h"

namespace lumetra {

LayerListItem LayerListItem::of(PCBLayer layer) {
    // A white icon would hardly show on white or yellow.
    const bool isLight = layer.color() == PCBColorPalette::PcbWhite || layer.color() == PCBColorPalette::PcbYellow;
    return {.number = layer.number(),
            .name = layer.description(),
            .color = toQColor(layer.color()),
            .ink = isLight ? toQColor(PCBColorPalette::ReplyBluePrimary) : QColor(Qt::white),
            .visible = layer.visible(),
            .active = layer == LayerManager::Instance().SelectedLayer(),
            .isCopper = layer.isCopperBased(),
            .isOutline = layer == PCBLayer::BOARD_OUTLINE};
}

// Keeps the order of the layers; an empty list stays empty.
QVariantList LayerListItem::listOf(const LayerList& layers) {
    QVariantList items;
    for (const PCBLayer layer : layers)
        items << QVariant::fromValue(of(layer));
    return items;
}

} // namespace lumetra
