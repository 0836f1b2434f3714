#pragma once

/// Undo and redo of what was edited since the project was opened. Neither rewinds the history: each writes new
/// snippets, applies them and pushes them. A step is all the snippets of one gesture.
namespace lumetra::UndoRedoManager {

/// False when there is nothing to undo, and for a reader.
bool undo();
bool redo();

bool canUndo();
bool canRedo();

} // namespace lumetra::UndoRedoManager
