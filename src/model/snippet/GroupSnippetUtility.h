#pragma once

#include "model/elements/ElementGroup.h"
#include "model/snippet/SnippetPartial.h"

#include <QStringList>

/// Reads the pair of a group command. What is malformed reads as absent.
namespace lumetra::GroupSnippetUtility {

inline constexpr auto ACTION_TYPE_NODE = "actionType";
inline constexpr auto SRC_UUID_NODE = "srcUuid";
inline constexpr auto MAPPING_NODE = "mapping";
inline constexpr auto MAPPING_SRC_NODE = "src";
inline constexpr auto MAPPING_DEST_NODE = "dest";
inline constexpr auto STRUCTURE_NODE = "structure";
inline constexpr auto GROUP_UUID_NODE = "groupUuid";
inline constexpr auto MEMBERS_NODE = "members";
/// Optional: the group's own element JSON.
inline constexpr auto GROUP_STATE_NODE = "group";
/// Optional, in a duplicate: for each member its element JSON or, for a subgroup, an entry like this one.
inline constexpr auto CONTENT_NODE = "content";

/// One group of a command. It points into the JSON that it was read from.
struct StructureEntry {
    QString groupUuid;
    QStringList members;
    const json::object* state = nullptr;
    const json::array* content = nullptr;
};

/// Nothing for a value that names no group.
std::optional<StructureEntry> readEntry(const json::value& entry);
std::vector<StructureEntry> getStructure(const SnippetPartial& partial);

QString getSrcUuid(const SnippetPartial& partial);
/// Empty also when a source occurs twice.
UuidMapping getMapping(const SnippetPartial& partial);

/// `INVALID` for a state that names no command.
ActionType extractActionType(const json::object& state);

} // namespace lumetra::GroupSnippetUtility
