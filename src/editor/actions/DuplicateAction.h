#pragma once

#include "editor/actions/EditorActionBase.h"

namespace lumetra {

/// Lays a copy on each element, or on its outermost group, and selects the copies.
class DuplicateAction : public EditorActionBase {
protected:
    void ApplyAction(const ElementList& elements, const Arguments& arguments) override;
};

} // namespace lumetra
