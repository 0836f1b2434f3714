#pragma once

#include "editor/actions/CreateAction.h"
#include "editor/actions/DeleteAction.h"
#include "editor/actions/DuplicateAction.h"
#include "editor/actions/MovementAction.h"
#include "editor/actions/TransformActions.h"

namespace lumetra {

/// The shared actions work on the sheet while the schematic editor runs; this also tags their snippets as its own.
template <typename Action>
class SchematicEditorActionBase : public Action {
public:
    EditorType editorType() const override { return EditorType::SCHEMATIC_EDITOR; }
};

using SchematicElementCreateAction = SchematicEditorActionBase<CreateAction>;
using SchematicElementDeleteAction = SchematicEditorActionBase<DeleteAction>;
using SchematicElementDuplicateAction = SchematicEditorActionBase<DuplicateAction>;
using SchematicElementMirrorAction = SchematicEditorActionBase<MirrorVerticalAction>;
using SchematicMovementAction = SchematicEditorActionBase<MovementAction>;
using SchematicSnapToGridAction = SchematicEditorActionBase<SnapToGridAction>;

/// Always a quarter turn, of each symbol about its own centre.
class SchematicElementRotateAction : public SchematicEditorActionBase<RotateAction> {
public:
    static constexpr float QUARTER_TURN = 90;

protected:
    void ApplyAction(const ElementList& elements, const Arguments&) override {
        RotateAction::ApplyAction(elements, {.param = QUARTER_TURN});
    }
};

} // namespace lumetra
