#include "sync/SnippetFootprint.h"

#include "model/elements/Board.h"
#include "sync/Snippet.h"

namespace lumetra {

void SnippetFootprint::add(const Snippet& snippet) {
    for (const SnippetPartial& partial : snippet.partials()) {
        if (isGroupRelatedType(partial.getActionType()))
            m_hasGroupCommand = true;
        else
            m_uuids.insert(partial.changesBoardSettings() ? Board::INSTANCE_UUID : partial.uuid);
    }
}

bool SnippetFootprint::overlaps(const SnippetFootprint& other) const {
    if (isEmpty() || other.isEmpty())
        return false;
    return m_hasGroupCommand || other.m_hasGroupCommand || m_uuids.intersects(other.m_uuids);
}

} // namespace lumetra
