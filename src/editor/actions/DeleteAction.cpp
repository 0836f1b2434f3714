/*
 * Sorts the top-level items into groups and loose elements, since loose ones leave the store in a
 * single call together with their wires, while groups go one by one through `GroupUtility`.
 */
#include "editor/actions/DeleteAction.h"

#include "editor/connections/TrackConnectionHandler.h"
#include "editor/groups/GroupUtility.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

void DeleteAction::ApplyAction(const ElementList& elements, const Arguments&) {
    selectOnly({});
    ElementList loose;
    std::vector<std::shared_ptr<ElementGroup>> groups;
    for (const ElementPtr& item : PCBElementsHolder::getTopLevelItemsUnique(elements)) {
        if (const auto group = elementCast<ElementGroup>(item))
            groups.push_back(group);
        else
            loose.push_back(item);
    }

    auto& store = PCBElementsHolder::Instance();
    TrackConnectionHandler::disconnectOnDeleteAction(loose);
    // Wires are appended to a copy, because the loop below walks over `loose` and must not see it
    // grow.
    ElementList doomed = loose;
    for (const ElementPtr& element : loose) {
        store.removeAllRelatedConnections(*element);
        std::ranges::move(TrackConnectionHandler::wiresOn(*element), std::back_inserter(doomed));
    }
    if (!doomed.empty())
        store.RemoveAllElements(doomed);
    std::ranges::for_each(groups, GroupUtility::deleteGroup);
}

} // namespace lumetra
