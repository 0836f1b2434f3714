/*
 * Represents one open edit by a pointer held in the `ActionManager`; once that points elsewhere,
 * `rewind`, `finish` and the destructor do nothing.
 */
#include "editor/actions/LiveEdit.h"

#include "editor/actions/ActionManager.h"
#include "editor/actions/Recording.h"

namespace lumetra {

LiveEdit::LiveEdit(EditorType editorType) : m_editorType(editorType) {
    ActionManager::Instance().finishLiveEdit();
    ActionManager::Instance().setLiveEdit(this);
}

LiveEdit::~LiveEdit() {
    if (!isActive())
        return;
    // Has to come before the pointer is cleared, since `rewind` does nothing when `isActive` is
    // false.
    rewind();
    ActionManager::Instance().setLiveEdit(nullptr);
}

bool LiveEdit::isActive() const {
    return ActionManager::Instance().m_liveEdit == this;
}

void LiveEdit::rewind() {
    if (isActive())
        ActionManager::Instance().discard();
}

void LiveEdit::finish(const std::function<void()>& lastStep) {
    if (!isActive())
        return;
    // The journal keeps its entries, so the recording takes over where the drag began.
    ActionManager::Instance().setLiveEdit(nullptr);
    const Recording recording(m_editorType);
    if (lastStep)
        lastStep();
}

} // namespace lumetra
