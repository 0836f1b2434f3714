#pragma once

#include "editor/actions/EditorActionBase.h"

namespace lumetra {

/// Mirrors left to right about `coord`; nothing without one.
class MirrorHorizontalAction : public EditorActionBase {
protected:
    void ApplyAction(const ElementList& elements, const Arguments& arguments) override;
};

/// Mirrors top to bottom about `coord`; in the schematic editor, each symbol about its own centre.
class MirrorVerticalAction : public EditorActionBase {
protected:
    void ApplyAction(const ElementList& elements, const Arguments& arguments) override;
};

/// Turns by `param` degrees about `coord`; in the schematic editor, each symbol about its own centre.
class RotateAction : public EditorActionBase {
protected:
    void ApplyAction(const ElementList& elements, const Arguments& arguments) override;
};

/// Moves each element, or its outermost group as a whole, onto the raster. In the schematic editor each symbol moves
/// by its position onto the sheet's grid, and its wires follow it.
class SnapToGridAction : public EditorActionBase {
protected:
    void ApplyAction(const ElementList& elements, const Arguments& arguments) override;
};

} // namespace lumetra
