#include "view/hud/layers/LayerSelectorListHandler.h"

#include "model/layers/LayerManager.h"

namespace lumetra {

LayerSelectorListHandler::LayerSelectorListHandler(QObject* parent) : QObject(parent) {
    const auto* layers = &LayerManager::Instance();
    connect(layers, &LayerManager::selectedLayerChanged, this, &LayerSelectorListHandler::notifyRender);
    connect(layers, &LayerManager::flagsChanged, this, &LayerSelectorListHandler::notifyRender);
    notifyRender();
}

LayerListItem LayerSelectorListHandler::activeLayer() {
    return LayerListItem::of(LayerManager::Instance().SelectedLayer());
}

void LayerSelectorListHandler::OnItemClick(int layerNumber) {
    if (const auto layer = PCBLayer::GetByNumber(layerNumber); layer && layer->isSelectable())
        LayerManager::Instance().setSelectedLayer(*layer);
}

void LayerSelectorListHandler::OnVisibilityButtonClicked(int layerNumber) {
    if (const auto layer = PCBLayer::GetByNumber(layerNumber))
        LayerManager::Instance().setVisible(*layer, !layer->visible());
}

void LayerSelectorListHandler::notifyRender() {
    const QVariantList layers = LayerListItem::listOf(LayerManager::getSortedLayers());
    if (std::exchange(m_layerList, layers) != layers)
        Q_EMIT changed();
}

} // namespace lumetra
