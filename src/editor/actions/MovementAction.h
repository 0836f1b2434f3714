#pragma once

#include "editor/actions/EditorActionBase.h"

namespace lumetra {

/// Moves by the offset `coord`, and links the track ends that the moved pads come to lie on.
class MovementAction : public EditorActionBase {
public:
    /// The move alone, for the steps of a `LiveEdit`. Linked track ends follow their pads; in the schematic editor the
    /// symbols move and their wires follow.
    static void moveObjectsRaw(const ElementList& elements, MetricCoord offset);

protected:
    void ApplyAction(const ElementList& elements, const Arguments& arguments) override;
};

} // namespace lumetra
