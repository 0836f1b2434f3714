#include "model/snippet/GroupReplay.h"

#include "base/Guid.h"
#include "base/PcbLog.h"
#include "model/json/PcbDeserializer.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/GroupSnippetUtility.h"
#include "model/store/PCBElementsHolder.h"

#include <algorithm>

namespace lumetra::GroupReplay {

using namespace GroupSnippetUtility;

namespace {

constexpr auto LOGTAG = "GroupActionManager";

using GroupPtr = std::shared_ptr<ElementGroup>;

PCBElementsHolder& store() {
    return PCBElementsHolder::Instance();
}

GroupPtr findTopLevelGroup(const QString& uuid) {
    return elementCast<ElementGroup>(store().findByUuid(uuid, false));
}

/// A member of a group that the command would make: a top-level element other than the board.
ElementPtr topLevelMember(const QString& uuid) {
    ElementPtr member = store().findByUuid(uuid, false);
    return member && member->kind() != ElementKind::Board ? member : nullptr;
}

GroupPtr createEmptyGroup(const StructureEntry& entry) {
    auto group =
        entry.state ? PcbDeserializer().deserializeAs<ElementGroup>(*entry.state) : std::make_shared<ElementGroup>();
    group->uuid = entry.groupUuid;
    return group;
}

GroupPtr createFromContent(const StructureEntry& entry) {
    GroupPtr group = createEmptyGroup(entry);
    for (qsizetype index = 0; index < qsizetype(entry.content->size()); ++index) {
        const json::value& member = entry.content->at(size_t(index));
        if (const auto subgroup = readEntry(member); subgroup && subgroup->content) {
            group->addElement(createFromContent(*subgroup));
        } else if (member.is_object()) {
            // A member stored without a uuid is given the same one by every device that replays the copy.
            const QString fallback = guidNamed(entry.groupUuid + '/' + QString::number(index));
            group->addElement(PcbDeserializer().deserializeForStore(member.get_object(), fallback));
        }
    }
    return group;
}

GroupPtr copySource(const SnippetPartial& partial, const StructureEntry& entry) {
    const GroupPtr source = findTopLevelGroup(getSrcUuid(partial));
    if (!source)
        return nullptr;
    UuidMapping wantedUuids = getMapping(partial);
    wantedUuids.emplace_back(source->uuid, entry.groupUuid);
    return source->CreateCopyOfGroup(wantedUuids);
}

/// Whether the group would keep a member once those that are in the store are dropped.
bool keepsAMember(const ElementGroup& group) {
    return std::ranges::any_of(group.elements(), [](const ElementPtr& member) {
        const auto* subgroup = member->as<ElementGroup>();
        return !store().FindElementByUuid(member->uuid) && (!subgroup || keepsAMember(*subgroup));
    });
}

/// A collaborator's undo may have brought back a member while its group was away, and a uuid must not occur twice. A
/// subgroup that is left without members goes too.
void dropMembersThatAreInStore(ElementGroup& group) {
    for (const ElementPtr& member : ElementList(group.elements())) {
        auto* subgroup = member->as<ElementGroup>();
        if (store().FindElementByUuid(member->uuid) || (subgroup && !keepsAMember(*subgroup)))
            group.removeElement(*member);
        else if (subgroup)
            dropMembersThatAreInStore(*subgroup);
    }
}

/// Whether replaying the command would do anything to this group. The same tests as the replay's own.
bool changes(ActionType command, const StructureEntry& entry, const TemporaryGroups& parked) {
    switch (command) {
    case ActionType::GROUP:
        return !store().FindElementByUuid(entry.groupUuid) &&
               (entry.members.empty() || std::any_of(entry.members.begin(), entry.members.end(), topLevelMember));
    case ActionType::UNGROUP:
    case ActionType::GROUP_DELETE:
        return findTopLevelGroup(entry.groupUuid) != nullptr;
    case ActionType::GROUP_UNDELETE: {
        const GroupPtr group = parked.value(entry.groupUuid);
        return group && !store().FindElementByUuid(entry.groupUuid) && keepsAMember(*group);
    }
    default:
        return true;
    }
}

/// The group that the command names as it stands: in the store for the commands that take it from there, or parked
/// for an undelete. Null for the commands that make it, whose state is what they will make.
GroupPtr present(ActionType command, const StructureEntry& entry, const TemporaryGroups& parked) {
    switch (command) {
    case ActionType::UNGROUP:
    case ActionType::GROUP_DELETE:
        return findTopLevelGroup(entry.groupUuid);
    case ActionType::GROUP_UNDELETE:
        return parked.value(entry.groupUuid);
    default:
        return nullptr;
    }
}

/// A group that would have no members is no group: a part whose whole footprint is back elsewhere is no part.
void addToStore(const GroupPtr& group) {
    if (!group || store().FindElementByUuid(group->uuid) || !keepsAMember(*group))
        return;
    dropMembersThatAreInStore(*group);
    store().AddElement(group);
}

} // namespace

void group(const SnippetPartial& partial) {
    PcbLog::d(LOGTAG, "processing group by snippet received...");
    for (const StructureEntry& entry : getStructure(partial)) {
        // In the order of the command, which unlike that of the store also restores a dissolved group exactly.
        ElementList members;
        for (const QString& uuid : entry.members) {
            if (ElementPtr member = topLevelMember(uuid))
                members.push_back(std::move(member));
        }
        if (store().FindElementByUuid(entry.groupUuid) || (members.empty() && !entry.members.empty()))
            continue;
        const GroupPtr created = createEmptyGroup(entry);
        created->addAllElements(members);
        store().AddElement(created);
        PcbLog::d(LOGTAG, "group created from snippet !{0}", created->ToString());
    }
}

void ungroup(const SnippetPartial& partial) {
    PcbLog::d(LOGTAG, "processing UnGroup by snippet received...");
    for (const StructureEntry& entry : getStructure(partial)) {
        if (const GroupPtr found = findTopLevelGroup(entry.groupUuid))
            found->explode();
    }
    PcbLog::d(LOGTAG, "group exploded by snippet");
}

void deleteGroup(const SnippetPartial& partial, TemporaryGroups& parked) {
    for (const StructureEntry& entry : getStructure(partial)) {
        if (const GroupPtr found = findTopLevelGroup(entry.groupUuid)) {
            store().detachElement(found);
            parked.insert(found->uuid, found);
        }
    }
}

void undeleteGroup(const SnippetPartial& partial, TemporaryGroups& parked) {
    for (const StructureEntry& entry : getStructure(partial))
        addToStore(parked.take(entry.groupUuid));
}

std::shared_ptr<ElementGroup> duplicateGroup(const SnippetPartial& partial, TemporaryGroups& parked) {
    const std::vector<StructureEntry> structure = getStructure(partial);
    if (structure.empty())
        return nullptr;
    const StructureEntry& entry = structure.front();
    // Undoing the duplicate has parked the first copy; a redo makes it anew.
    parked.remove(entry.groupUuid);
    addToStore(entry.content ? createFromContent(entry) : copySource(partial, entry));
    return findTopLevelGroup(entry.groupUuid);
}

void removeElement(const ElementPtr& element) {
    ElementGroup* group = element->parent();
    store().detachElement(element);
    while (group && group->elements().empty()) {
        const ElementPtr emptied = group->shared_from_this();
        group = group->parent();
        store().detachElement(emptied);
    }
}

std::optional<SnippetPartial> restate(SnippetPartial command, const TemporaryGroups& parked) {
    json::value* structure = command.afterState.if_contains(STRUCTURE_NODE);
    if (!structure || !structure->is_array())
        return std::nullopt;
    const ActionType type = command.getActionType();
    json::array kept(structure->get_array().storage());
    for (json::value& item : structure->get_array()) {
        const std::optional<StructureEntry> entry = readEntry(item);
        if (!entry || !changes(type, *entry, parked))
            continue;
        // The part's own place, turn and name are those that it has now, whoever gave them, so that taking the command
        // back in turn puts them back as they are.
        if (const GroupPtr group = present(type, *entry, parked))
            item.get_object()[GROUP_STATE_NODE] = PcbSerializer::serialize(*group);
        kept.push_back(std::move(item));
    }
    if (kept.empty())
        return std::nullopt;
    command.uuid = readEntry(kept.front())->groupUuid;
    *structure = std::move(kept);
    return command;
}

} // namespace lumetra::GroupReplay
