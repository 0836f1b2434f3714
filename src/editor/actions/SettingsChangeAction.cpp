/*
 * Describes a settings change as two `SettingsElement` states and has the `ActionManager` perform
 * the snippet made from them. Equal states are skipped.
 */
#include "editor/actions/SettingsChangeAction.h"

#include "editor/actions/ActionManager.h"
#include "model/elements/Board.h"
#include "model/elements/SettingsElement.h"
#include "model/json/PcbSerializer.h"
#include "model/layers/ComplexityManager.h"
#include "model/snippet/SnippetGenerator.h"

#include <cmath>

namespace lumetra::SettingsChangeAction {
namespace {

bool perform(const SettingsElement& before, SettingsElement after) {
    // Both states need the same uuid to stand for one element.
    after.uuid = before.uuid;
    json::object beforeState = PcbSerializer::serialize(before);
    json::object afterState = PcbSerializer::serialize(after);
    // Equal states count as success, so false comes only from a refusal by the `ActionManager`.
    // `recordComplexityChange` depends on this when it resets the level.
    return beforeState == afterState || ActionManager::Instance().perform(SnippetGenerator::generatePartial(
                                            std::move(beforeState), std::move(afterState)));
}

float wantedOr(std::optional<float> wanted, float current) {
    // A missing, infinite, NaN, zero or negative value keeps the current one: with 80 current, -5
    // gives 80 and 100 gives 100.
    return wanted && std::isfinite(*wanted) && *wanted > 0 ? *wanted : current;
}

} // namespace

void changeBoard(std::optional<float> width, std::optional<float> height, std::optional<float> rasterSize) {
    const Board& board = Board::Instance();
    perform(SettingsElement({}, board.width, board.height, board.RasterSize()),
            SettingsElement({}, wantedOr(width, board.width), wantedOr(height, board.height),
                            wantedOr(rasterSize, board.RasterSize())));
}

void recordComplexityChange(int previousId, int id) {
    if (!perform(SettingsElement(previousId), SettingsElement(id)))
        ComplexityManager::Instance().setComplexityLevel({previousId});
}

} // namespace lumetra::SettingsChangeAction
