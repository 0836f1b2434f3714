#pragma once

#include "base/EditorType.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

/// Records whatever happens to the store during its lifetime, as one undo step:
///
///     Recording recording;
///     store.AddElement(wire->splitSchematicWireAtPoint(point));
///
/// That gives up to three snippets, each of one kind: the changes, the deletions and the creations. Recordings nest,
/// and actions and group commands inside one join its step. What a reader changes is taken back instead. Groups enter
/// and leave the store only through `GroupUtility` or the actions.
class Recording {
public:
    explicit Recording(EditorType editorType = EditorType::LAYOUT_EDITOR);
    ~Recording();

    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    PCBElementsHolder::Batch m_batch;
};

} // namespace lumetra
