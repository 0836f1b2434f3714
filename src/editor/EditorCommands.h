#pragma once

/// What the layout editor's action buttons and their keys do. Those that work on the selection first offer the press
/// to the active tool, and do nothing more when it takes it.
namespace lumetra::EditorCommands {

void deleteSelection();
void duplicateSelection();
void snapSelectionToGrid();
/// By 45 degrees clockwise about the centre of the selection.
void rotateSelection();
void mirrorSelectionHorizontally();
void mirrorSelectionVertically();

/// The project's last edit, whichever editor made it. With a toast when there is no step left, or for a reader.
void undo();
void redo();

} // namespace lumetra::EditorCommands
