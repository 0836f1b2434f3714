#pragma once

#include "base/EditorType.h"

#include <functional>

namespace lumetra {

/// A recording that spans input events, for a drag: the store changes at every step, and nothing is recorded before
/// `finish`. Destroying it unfinished puts everything back.
///
/// Collaborators' changes may arrive in between; the edit is then lifted off the board and laid on again, which
/// replaces its elements. So keep uuids from one event to the next, not pointers. Any other edit, undo or redo first
/// finishes this one as far as it has come: check `isActive` before each step.
class LiveEdit {
public:
    explicit LiveEdit(EditorType editorType = EditorType::LAYOUT_EDITOR);
    ~LiveEdit();

    LiveEdit(const LiveEdit&) = delete;
    LiveEdit& operator=(const LiveEdit&) = delete;

    bool isActive() const;
    /// Takes back the steps so far; the edit goes on.
    void rewind();
    /// Runs `lastStep`, which may apply actions, and records everything as one undo step if anything changed.
    void finish(const std::function<void()>& lastStep = {});

private:
    EditorType m_editorType;
};

} // namespace lumetra
