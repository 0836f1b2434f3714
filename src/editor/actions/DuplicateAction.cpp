/*
 * Copies the top-level items, adds the loose copies through a nested `CreateAction` and selects
 * all copies.
 */
#include "editor/actions/DuplicateAction.h"

#include "editor/actions/CreateAction.h"
#include "editor/groups/GroupUtility.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

void DuplicateAction::ApplyAction(const ElementList& elements, const Arguments&) {
    ElementList copies;
    // Group copies stay out of this list, as `CreateAction` would run them through group creation.
    ElementList looseCopies;
    for (const ElementPtr& item : PCBElementsHolder::getTopLevelItemsUnique(elements)) {
        const auto group = elementCast<ElementGroup>(item);
        const ElementPtr copy = group ? GroupUtility::duplicateGroup(group) : item->CreateCopy(true);
        if (!copy)
            continue;
        copies.push_back(copy);
        if (!group)
            looseCopies.push_back(copy);
    }
    if (copies.empty())
        return;
    // With groups only, this list is empty and the call returns early.
    CreateAction().ApplyForElementList(looseCopies);
    selectOnly(copies);
}

} // namespace lumetra
