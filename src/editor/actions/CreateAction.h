#pragma once

#include "editor/actions/EditorActionBase.h"

namespace lumetra {

/// Adds the elements. Pads made in the layout editor get a one-pin symbol, and a single new track or pad is linked to
/// what it touches. A group goes through `GroupUtility::createGroupElementsInLegalWayAndGroupThem`.
class CreateAction : public EditorActionBase {
protected:
    void ApplyAction(const ElementList& elements, const Arguments& arguments) override;
};

} // namespace lumetra
