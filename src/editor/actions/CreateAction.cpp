/*
 * Adds groups through `GroupUtility` and everything else straight to the store, with symbols
 * generated first outside the schematic editor.
 */
#include "editor/actions/CreateAction.h"

#include "editor/connections/TrackConnectionHandler.h"
#include "editor/groups/GroupUtility.h"
#include "editor/symbols/SchematicElementGenerator.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

void CreateAction::ApplyAction(const ElementList& elements, const Arguments&) {
    if (!inSchematicEditor())
        SchematicElementGenerator::generate(elements, false);
    for (const ElementPtr& element : elements) {
        if (const auto group = elementCast<ElementGroup>(element))
            GroupUtility::createGroupElementsInLegalWayAndGroupThem(group);
        else
            PCBElementsHolder::Instance().AddElement(element);
    }
    // Lists of two or more, such as several loose copies from `DuplicateAction`, skip this linking
    // step.
    if (elements.size() == 1)
        TrackConnectionHandler::handleAfterAction(*elements.front());
}

} // namespace lumetra
