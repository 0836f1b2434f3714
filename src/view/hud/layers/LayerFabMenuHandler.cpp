#include "view/hud/layers/LayerFabMenuHandler.h"

#include "app/dialogs/DialogManager.h"
#include "model/layers/ComplexityManager.h"
#include "view/hud/EditorAnalytics.h"
#include "view/hud/layers/LayerDialogs.h"

namespace lumetra {
namespace {

using EditorAnalytics::logButtonClick;

constexpr std::pair<PCBLayer, const char*> MAIN_LAYERS[] = {
    {PCBLayer::SILKSCREEN_TOP, "Layer red"},       {PCBLayer::COPPER_TOP_0, "Layer blue"},
    {PCBLayer::BOARD_OUTLINE, "Layer white"},      {PCBLayer::COPPER_BOTTOM_0, "Layer green"},
    {PCBLayer::SILKSCREEN_BOTTOM, "Layer yellow"},
};

} // namespace

QVariantList LayerFabMenuHandler::availableLayers() {
    LayerList layers;
    for (const auto& [layer, event] : MAIN_LAYERS) {
        if (ComplexityManager::Instance().complexityLevel().isLayerInList(layer))
            layers.push_back(layer);
    }
    return LayerListItem::listOf(layers);
}

void LayerFabMenuHandler::toggleFABMenu() {
    setOpen(!m_isOpen);
    logButtonClick("Layer FAB menu");
}

void LayerFabMenuHandler::onActiveLayerSelected(int layerNumber) {
    OnItemClick(layerNumber);
    closeMenu();
    for (const auto& [layer, event] : MAIN_LAYERS) {
        if (layer.number() == layerNumber)
            logButtonClick(event);
    }
}

void LayerFabMenuHandler::openLayerSelectorPanel() {
    DialogManager::Instance().show<DialogLayerSelector>(this);
    closeMenu();
    logButtonClick("Layer selector");
}

void LayerFabMenuHandler::openLayerManagerPanel() {
    DialogManager::Instance().show<DialogComplexityManager>(this);
    closeMenu();
    logButtonClick("Complexity manager");
}

void LayerFabMenuHandler::setOpen(bool open) {
    if (std::exchange(m_isOpen, open) != open)
        Q_EMIT openChanged();
}

} // namespace lumetra
