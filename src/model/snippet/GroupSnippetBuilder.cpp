/*
 * Turns live groups into the JSON pairs that `GroupReplay` carries out. All five builders go
 * through `buildSnippet`, which puts the action's name in the before-state and one entry for each
 * group in the after-state; a duplicate adds its source and uuid mapping to the before-state.
 * `invert` swaps only the before-state, so one structure serves a command and its opposite.
 */
#include "model/snippet/GroupSnippetBuilder.h"

#include "base/JsonText.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/GroupSnippetUtility.h"

namespace lumetra::GroupSnippetBuilder {

using namespace GroupSnippetUtility;

namespace {

json::object createSimpleActionCommand(ActionType type) {
    json::object command;
    command[ACTION_TYPE_NODE] = boost::describe::enum_to_string(type, "");
    return command;
}

// Lists direct members only, in the group's order; a subgroup appears as its uuid. A replayed
// grouping adds the members in this order.
json::object createSimpleGroupStructure(const ElementGroup& group) {
    json::array members;
    for (const ElementPtr& member : group.elements())
        members.push_back(toJsonString(member->uuid));

    json::object entry;
    entry[GROUP_UUID_NODE] = toJsonString(group.uuid);
    // A list that is not an array reads back as empty, because `itemsOf` accepts nothing else.
    entry[MEMBERS_NODE] = JsonText::nullIfEmpty(std::move(members));
    entry[GROUP_STATE_NODE] = PcbSerializer::serialize(group);
    return entry;
}

// Recurses, so a subgroup becomes an entry with its own content while another member is plain
// element JSON. Replay tells the two apart by the group uuid and the content array.
json::object createStructureWithContent(const ElementGroup& group) {
    json::array content;
    for (const ElementPtr& member : group.elements()) {
        const auto* subgroup = member->as<ElementGroup>();
        content.push_back(subgroup ? createStructureWithContent(*subgroup) : PcbSerializer::serialize(*member));
    }
    json::object entry = createSimpleGroupStructure(group);
    entry[CONTENT_NODE] = std::move(content);
    return entry;
}

SnippetPartial buildSnippet(const Groups& groups, ActionType type) {
    json::array structure;
    for (const ElementGroup* group : groups) {
        structure.push_back(type == ActionType::GROUP_DUPLICATE ? createStructureWithContent(*group)
                                                                : createSimpleGroupStructure(*group));
    }
    // The pair goes by the uuid of its first group, or by a null string when there are no groups.
    SnippetPartial partial{groups.empty() ? QString() : groups.front()->uuid, createSimpleActionCommand(type), {}};
    partial.afterState[STRUCTURE_NODE] = JsonText::nullIfEmpty(std::move(structure));
    return partial;
}

// Not symmetric: a duplicate turns into a delete, and inverting that gives an undelete, not a
// duplicate.
std::optional<ActionType> oppositeOf(ActionType type) {
    switch (type) {
    case ActionType::GROUP:
        return ActionType::UNGROUP;
    case ActionType::UNGROUP:
        return ActionType::GROUP;
    case ActionType::GROUP_DELETE:
        return ActionType::GROUP_UNDELETE;
    case ActionType::GROUP_UNDELETE:
    case ActionType::GROUP_DUPLICATE:
        return ActionType::GROUP_DELETE;
    default:
        return std::nullopt;
    }
}

} // namespace

SnippetPartial buildGroupSnippet(const Groups& groups) {
    return buildSnippet(groups, ActionType::GROUP);
}

SnippetPartial buildUngroupSnippet(const Groups& groups) {
    return buildSnippet(groups, ActionType::UNGROUP);
}

SnippetPartial buildDeleteGroupSnippet(const Groups& groups) {
    return buildSnippet(groups, ActionType::GROUP_DELETE);
}

SnippetPartial buildUnDeleteGroupSnippet(const Groups& groups) {
    return buildSnippet(groups, ActionType::GROUP_UNDELETE);
}

SnippetPartial buildDuplicateGroupSnippet(const ElementGroup& source, const ElementGroup& copy) {
    json::array mapping;
    for (const auto& [src, dest] : copy.mapping)
        mapping.push_back(json::object{{MAPPING_SRC_NODE, toJsonString(src)}, {MAPPING_DEST_NODE, toJsonString(dest)}});

    SnippetPartial partial = buildSnippet({&copy}, ActionType::GROUP_DUPLICATE);
    // Added after `buildSnippet`, which fills the before-state. `duplicateGroup` turns to these
    // two values only when the entry has no content.
    partial.beforeState[SRC_UUID_NODE] = toJsonString(source.uuid);
    partial.beforeState[MAPPING_NODE] = JsonText::nullIfEmpty(std::move(mapping));
    return partial;
}

void invert(SnippetPartial& partial) {
    // Replaces the whole before-state, so the source uuid and mapping of a duplicate are dropped.
    // The after-state stays.
    if (const auto opposite = oppositeOf(partial.getActionType()))
        partial.beforeState = createSimpleActionCommand(*opposite);
}

} // namespace lumetra::GroupSnippetBuilder
