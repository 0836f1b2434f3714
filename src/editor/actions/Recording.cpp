/*
 * Pairs `begin` with `end`, both within the lifetime of the member `m_batch`.
 */
#include "editor/actions/Recording.h"

#include "editor/actions/ActionManager.h"

namespace lumetra {

Recording::Recording(EditorType editorType) {
    ActionManager::Instance().begin(editorType);
}

Recording::~Recording() {
    ActionManager::Instance().end();
}

} // namespace lumetra
