/*
 * Turns each group command into a snippet, replays it through the `ActionManager` and fetches the
 * resulting group from the store by its uuid. Commands with several steps hold a `Recording` from
 * before the first change until they return. Where wires hang on a group's pins, they are removed
 * before the group itself.
 */
#include "editor/groups/GroupUtility.h"

#include "base/PcbLog.h"
#include "editor/actions/ActionManager.h"
#include "editor/actions/CreateAction.h"
#include "editor/actions/Recording.h"
#include "editor/connections/TrackConnectionHandler.h"
#include "editor/selection/Selector.h"
#include "model/elements/Track.h"
#include "model/snippet/GroupSnippetBuilder.h"

namespace lumetra::GroupUtility {
namespace {

constexpr auto LOGTAG = "GroupUtility";

/// The group of that uuid once the command has been carried out.
std::shared_ptr<ElementGroup> perform(const SnippetPartial& command) {
    // A refused command yields null. After a success the group is looked up, because the replay
    // makes the stored object and the one that the snippet was built from stays outside the store.
    if (!ActionManager::Instance().perform(command))
        return nullptr;
    return elementCast<ElementGroup>(PCBElementsHolder::Instance().FindElementByUuid(command.uuid));
}

} // namespace

void group() {
    const Selector& selector = Selector::Instance();
    if (!selector.canBeGrouped()) {
        PcbLog::d(LOGTAG, "can't create group -> insufficient elemts, exiting.");
        return;
    }
    // Clones name the members without taking them out of the store.
    const auto draft = std::make_shared<ElementGroup>();
    // `getTopLevelGroups` names a group once however many of its members are selected, and
    // `getSimpleElements` leaves those members out, so nothing enters the draft twice.
    for (const ElementList& items : {selector.getTopLevelGroups(), selector.getSimpleElements()}) {
        for (const ElementPtr& item : items)
            draft->addElement(item->clone());
    }
    if (const auto created = perform(GroupSnippetBuilder::buildGroupSnippet({draft.get()})))
        PcbLog::d(LOGTAG, "group created {0}", created->ToString());
}

void ungroup() {
    GroupSnippetBuilder::Groups groups;
    for (const ElementPtr& group : Selector::Instance().getTopLevelGroups())
        groups.push_back(group->as<ElementGroup>());
    if (groups.empty()) {
        PcbLog::d(LOGTAG, "can't explode group -> no groups selected, exiting.");
        return;
    }
    // Checked up front because the wires are taken from the store directly, before `perform` could
    // refuse.
    if (!ActionManager::mayEdit())
        return;
    // A part's pins go with its group, and so do the wires on them, first: taking the step back brings the group
    // back before the wires that hang on it.
    const Recording recording;
    // Just the wires on the groups' own pins are collected. The members stay on the board, so what
    // hangs on them is left alone, unlike in `deleteGroup`.
    ElementList wires;
    for (const ElementGroup* group : groups)
        std::ranges::copy(group->getConnectedWires(), std::back_inserter(wires));
    if (!wires.empty())
        PCBElementsHolder::Instance().RemoveAllElements(wires);
    if (ActionManager::Instance().perform(GroupSnippetBuilder::buildUngroupSnippet(groups)))
        PcbLog::d(LOGTAG, "group exploded.");
}

void deleteGroup(const std::shared_ptr<ElementGroup>& group) {
    if (!ActionManager::mayEdit())
        return;
    const Recording recording;
    // Has to come while the group is still in place, since the tracks are found through its pads.
    TrackConnectionHandler::disconnectOnDeleteAction({group});
    // The step before frees ends with copper alone, so the wires are still linked and `wiresOn`
    // can find them.
    if (const ElementList wires = TrackConnectionHandler::wiresOn(*group); !wires.empty())
        PCBElementsHolder::Instance().RemoveAllElements(wires);
    // The result is dropped: the group has just been deleted, so there is none to return.
    perform(GroupSnippetBuilder::buildDeleteGroupSnippet({group.get()}));
}

std::shared_ptr<ElementGroup> duplicateGroup(const std::shared_ptr<ElementGroup>& group) {
    // Null when no copy could be made, or when the command is refused.
    const auto copy = group->CreateCopyOfGroup();
    return copy ? perform(GroupSnippetBuilder::buildDuplicateGroupSnippet(*group, *copy)) : nullptr;
}

std::shared_ptr<ElementGroup> createGroupElementsInLegalWayAndGroupThem(const std::shared_ptr<ElementGroup>& group) {
    const Recording recording;
    // Built before the members are created, so the snippet describes the group as it was passed
    // in. The grouping is replayed last because it needs its members in the store.
    const SnippetPartial command = GroupSnippetBuilder::buildGroupSnippet({group.get()});
    CreateAction().ApplyForElementList(group->elements());
    return perform(command);
}

} // namespace lumetra::GroupUtility
