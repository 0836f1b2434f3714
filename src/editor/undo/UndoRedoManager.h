#pragma once

/// Undo and redo of what was edited since the project was opened. Neither rewinds the history: each writes a new
/// snippet, applies it and pushes it. A step is all the snippets of one gesture, and it is taken back by one snippet.
namespace lumetra::UndoRedoManager {

/// What pressing undo or redo did.
struct Result {
    /// False when there was no step to take back, and for a reader.
    bool stepTaken = false;
    /// False also when a step was taken but all that it would change has been removed by others, so that nothing was
    /// written.
    bool changedSomething = false;

    explicit operator bool() const { return stepTaken; }
};

Result undo();
Result redo();

bool canUndo();
bool canRedo();

} // namespace lumetra::UndoRedoManager
