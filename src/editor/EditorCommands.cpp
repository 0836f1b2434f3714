/*
 * Runs the layout editor's commands. The selection commands share one path, which asks the active
 * tool first and then hands the action a centre point and a parameter. Undo and redo share
 * another, which turns the outcome of the step into at most one toast.
 */
#include "editor/EditorCommands.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "editor/InputHandler.h"
#include "editor/actions/ActionManager.h"
#include "editor/actions/DeleteAction.h"
#include "editor/actions/DuplicateAction.h"
#include "editor/actions/TransformActions.h"
#include "editor/selection/Selector.h"
#include "editor/undo/UndoRedoManager.h"

namespace lumetra::EditorCommands {
namespace {

template <typename Action>
void applyToSelection(float param = 0) {
    if (InputHandler::Instance().Apply())
        return;
    // Bounds that test false become an empty centre, and the action is still called.
    const auto bounds = Selector::Instance().ContainerRectangleForSelection();
    Action().ApplyForSelection(bounds ? std::optional(bounds->CenterCoord()) : std::nullopt, param);
}

/// Takes a step back or forth, and says why when that changes nothing.
void play(UndoRedoManager::Result (*command)(), const char* noStep, const char* nothingLeft) {
    // Edit rights are checked first, so the command does not run for a reader. After that a failed
    // result shows noStep, and a step that ran without effect shows nothingLeft.
    if (!ActionManager::mayEdit())
        ToastManager::Instance().show(uiText("editor_read_only"));
    else if (const UndoRedoManager::Result result = command(); !result)
        ToastManager::Instance().show(uiText(noStep));
    else if (!result.changedSomething)
        ToastManager::Instance().show(uiText(nothingLeft));
}

} // namespace

void deleteSelection() {
    applyToSelection<DeleteAction>();
}

void duplicateSelection() {
    applyToSelection<DuplicateAction>();
}

void snapSelectionToGrid() {
    applyToSelection<SnapToGridAction>();
}

void rotateSelection() {
    // The angle travels as param; the other selection commands leave that at 0.
    applyToSelection<RotateAction>(-45);
}

void mirrorSelectionHorizontally() {
    applyToSelection<MirrorHorizontalAction>();
}

void mirrorSelectionVertically() {
    applyToSelection<MirrorVerticalAction>();
}

void undo() {
    play(UndoRedoManager::undo, "no_more_undo_steps", "undo_found_nothing");
}

void redo() {
    play(UndoRedoManager::redo, "no_more_redo_steps", "redo_found_nothing");
}

} // namespace lumetra::EditorCommands
