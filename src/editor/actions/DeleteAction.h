#pragma once

#include "editor/actions/EditorActionBase.h"

namespace lumetra {

/// Deletes the elements, a member together with its outermost group. Tracks on the board only lose their links to a
/// deleted pad; schematic wires go with their part.
class DeleteAction : public EditorActionBase {
protected:
    void ApplyAction(const ElementList& elements, const Arguments& arguments) override;
};

} // namespace lumetra
