#pragma once

#include "base/Json.h"
#include "model/snippet/ActionType.h"

#include <vector>

namespace lumetra {

/// One pair of a snippet: the change of one element, or one group command. An empty state is written as null.
struct SnippetPartial {
    QString uuid;
    json::object beforeState;
    json::object afterState;

    ActionType getActionType() const;
    /// The "class_name" of the before-state, else of the after-state.
    QString className() const;
    /// Whether this is a change of the board's size, raster or complexity, which addresses no element of the store.
    bool changesBoardSettings() const;

    /// Becomes the pair that takes this one back. A key that the change added is marked as removed, at any depth.
    void invert();
};

using SnippetPartials = std::vector<SnippetPartial>;

} // namespace lumetra
