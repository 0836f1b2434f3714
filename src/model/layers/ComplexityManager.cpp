/*
 * Changes the board's level and brings the layer flags and the selected layer into line with it.
 * The id lives in the board, and setting, stepping and an editor's start all end in one sequence:
 * enable layers, move the selection, announce. The order matters, since the selection is judged by
 * the flags just set.
 */
#include "model/layers/ComplexityManager.h"

#include "base/PcbLog.h"
#include "model/elements/Board.h"
#include "model/layers/LayerManager.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "ComplexityManager";

/// The layer of the level that is nearest to one that it lacks.
PCBLayer substituteFor(PCBLayer layer, ComplexityLevel level) {
    // Only the single-sided level lacks this layer.
    if (layer == PCBLayer::SILKSCREEN_BOTTOM)
        return PCBLayer::SILKSCREEN_TOP;
    if (!layer.isCopperBased())
        return layer;
    const auto distance = [layer](PCBLayer other) { return std::abs(other.number() - layer.number()); };
    LayerList copper = level.layers();
    std::erase_if(copper, [](PCBLayer other) { return !other.isCopperBased(); });
    // On a tie the earlier entry wins, which is the one nearer the bottom side. The list must not
    // be empty here.
    return std::ranges::min(copper, {}, distance);
}

} // namespace

ComplexityLevel ComplexityManager::complexityLevel() const {
    return {Board::Instance().complexityLevelId};
}

void ComplexityManager::setComplexityLevel(ComplexityLevel level) {
    if (!ComplexityLevel::exists(level.id))
        return;
    Board::Instance().complexityLevelId = level.id;
    setDataAccordingToSetStance();
}

void ComplexityManager::setDataAccordingToSetStance() {
    applyLayersAccordingToComplexityLevel();
    moveSelectionOffDisabledLayer();
    Q_EMIT complexityChanged(complexityLevel());
}

int ComplexityManager::changeBy(int step) {
    const int previousId = complexityLevel().id;
    // A step past either end leaves the id alone and does not emit changedByUser, yet the layers
    // are still applied and complexityChanged is sent. On a real step, changedByUser comes before
    // the layers follow.
    if (ComplexityLevel::exists(previousId + step)) {
        Board::Instance().complexityLevelId = previousId + step;
        Q_EMIT changedByUser(previousId, previousId + step);
    }
    setDataAccordingToSetStance();
    return complexityLevel().id;
}

void ComplexityManager::applyLayersAccordingToComplexityLevel() {
    const ComplexityLevel level = complexityLevel();
    PcbLog::d(LOGTAG, "Complexity level:{0}", level.id);
    for (const PCBLayer layer : LayerManager::getAllSelectableLayers())
        LayerManager::Instance().setEnabled(layer, level.isLayerInList(layer));
}

void ComplexityManager::moveSelectionOffDisabledLayer() {
    LayerManager& layers = LayerManager::Instance();
    if (layers.SelectedLayer().enabled())
        return;
    layers.setSelectedLayer(substituteFor(layers.SelectedLayer(), complexityLevel()));
    PcbLog::d(LOGTAG, "Selected layer set automatically to {0} due to complexity change",
              layers.SelectedLayer().ToString());
}

} // namespace lumetra
