/*
 * Keeps the selected layer and the flags of each layer, and derives lists of layers and elements.
 * A flag is stored and signalled only when it differs from the current value, which falls back to
 * the layer's initial one. Disabling a layer leaves its visible flag as it is.
 */
#include "model/layers/LayerManager.h"

#include "model/layers/LayerUtils.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

void LayerManager::setSelectedLayer(PCBLayer layer) {
    m_selectedLayer = layer.isValid() ? layer : PCBLayer::COPPER_BOTTOM_0;
    Q_EMIT selectedLayerChanged(m_selectedLayer);
}

void LayerManager::reset() {
    for (const PCBLayer layer : PCBLayer::Values()) {
        // Visibility goes first because showing a layer enables it; the other way round, a layer
        // that starts visible but disabled would end up enabled.
        setVisible(layer, layer.initiallyVisible());
        setEnabled(layer, layer.initiallyEnabled());
    }
    resetSelection();
}

void LayerManager::setVisible(PCBLayer layer, bool visible) {
    // Done before the early return, so that a layer already marked visible but disabled is enabled
    // again.
    if (visible)
        setEnabled(layer, true);
    if (isVisible(layer) == visible)
        return;
    m_visible[layer.number()] = visible;
    Q_EMIT flagsChanged(layer);
}

void LayerManager::setEnabled(PCBLayer layer, bool enabled) {
    if (isEnabled(layer) == enabled)
        return;
    m_enabled[layer.number()] = enabled;
    Q_EMIT flagsChanged(layer);
}

bool LayerManager::disableLayer(PCBLayer layer) {
    if (countElementsOnLayer(layer) > 0)
        return false;
    setEnabled(layer, false);
    return true;
}

LayerList LayerManager::getEnabledLayersInProperOrder() {
    return LayerUtils::sortByNumberAsc(PCBLayer::ValuesEnabled());
}

LayerList LayerManager::getSortedLayers() {
    LayerList layers = PCBLayer::ValuesEnabled();
    for (const PCBLayer unlisted : {PCBLayer::BOARD, PCBLayer::DRILLING, PCBLayer::MILLING, PCBLayer::BOARD_OUTLINE})
        std::erase(layers, unlisted);
    if (std::erase(layers, PCBLayer::SILKSCREEN_BOTTOM) > 0)
        layers.push_back(PCBLayer::SILKSCREEN_BOTTOM);
    // The outline is put back even if it was not enabled, at half the count rounded down: of 5
    // remaining layers, 2 come before it.
    layers.insert(layers.begin() + std::ssize(layers) / 2, PCBLayer::BOARD_OUTLINE);
    return layers;
}

ElementList LayerManager::getElementsOnLayer(PCBLayer layer) {
    ElementList elements = PCBElementsHolder::Instance().getAllElementsExplodeGroups();
    std::erase_if(elements, [layer](const ElementPtr& element) { return !element->isOnLayer(layer); });
    return elements;
}

} // namespace lumetra
