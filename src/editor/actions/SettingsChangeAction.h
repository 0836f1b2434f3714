#pragma once

#include <optional>

/// Changes of the board's settings, each recorded as one undo step. They are replayed through `SettingsElement`.
namespace lumetra::SettingsChangeAction {

/// Applies and records the values that are given, positive and new. Refused for a reader.
void changeBoard(std::optional<float> width, std::optional<float> height, std::optional<float> rasterSize = {});

/// For a step that the `ComplexityManager` has made; a reader's is taken back.
void recordComplexityChange(int previousId, int id);

} // namespace lumetra::SettingsChangeAction
