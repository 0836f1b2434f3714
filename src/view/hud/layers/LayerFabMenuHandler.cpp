/*
 * Runs the floating layer menu: it offers the main layers that the current complexity level
 * contains, and folds after a choice or when a dialog opens. Selecting a layer is left to the base
 * class, whose `changed` signal also makes QML read `availableLayers` again.
 */
#include "view/hud/layers/LayerFabMenuHandler.h"

#include "app/analytics/PcbAnalyticsHelper.h"
#include "app/dialogs/DialogManager.h"
#include "base/PcbLog.h"
#include "model/layers/ComplexityManager.h"
#include "view/hud/layers/LayerDialogs.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "FloatingActionMenuHandler";

// The order here is the order in the menu. Each layer stands beside the event for its click.
constexpr std::pair<PCBLayer, PcbAnalyticsHelper::Event> MAIN_LAYERS[] = {
    {PCBLayer::SILKSCREEN_TOP, PcbAnalyticsHelper::logLayerRedBtnClicked},
    {PCBLayer::COPPER_TOP_0, PcbAnalyticsHelper::logLayerBlueBtnClicked},
    {PCBLayer::BOARD_OUTLINE, PcbAnalyticsHelper::logLayerWhiteBtnClicked},
    {PCBLayer::COPPER_BOTTOM_0, PcbAnalyticsHelper::logLayerGreenBtnClicked},
    {PCBLayer::SILKSCREEN_BOTTOM, PcbAnalyticsHelper::logLayerYellowBtnClicked},
};

} // namespace

QVariantList LayerFabMenuHandler::availableLayers() {
    LayerList layers;
    for (const auto& [layer, logClick] : MAIN_LAYERS) {
        if (ComplexityManager::Instance().complexityLevel().isLayerInList(layer))
            layers.push_back(layer);
    }
    return LayerListItem::listOf(layers);
}

void LayerFabMenuHandler::toggleFABMenu() {
    PcbLog::d(LOGTAG, "toggle menu");
    setOpen(!m_isOpen);
    PcbAnalyticsHelper::logLayerOpenerBtnClicked();
}

void LayerFabMenuHandler::onActiveLayerSelected(int layerNumber) {
    // The base class ignores a layer that cannot be selected, but the menu closes and the click is
    // logged all the same. A number outside the table logs nothing.
    OnItemClick(layerNumber);
    closeMenu();
    for (const auto& [layer, logClick] : MAIN_LAYERS) {
        if (layer.number() == layerNumber)
            logClick();
    }
}

void LayerFabMenuHandler::openLayerSelectorPanel() {
    DialogManager::Instance().show<DialogLayerSelector>(this);
    closeMenu();
    PcbAnalyticsHelper::logLayerSelectorBtnClicked();
}

void LayerFabMenuHandler::openLayerManagerPanel() {
    DialogManager::Instance().show<DialogComplexityManager>(this);
    closeMenu();
    PcbAnalyticsHelper::logComplexityManagerBtnClicked();
}

void LayerFabMenuHandler::setOpen(bool open) {
    PcbLog::d(LOGTAG, open ? "open menu" : "close menu");
    // `std::exchange` returns the old state, so closing a closed menu sends no signal.
    if (std::exchange(m_isOpen, open) != open)
        Q_EMIT openChanged();
}

} // namespace lumetra
