/*
 * Reads the JSON of group pairs back into typed values. Input of the wrong shape raises no error
 * here: a bad entry is skipped, a bad mapping is dropped whole, and an unknown action becomes
 * `INVALID`.
 */
#include "model/snippet/GroupSnippetUtility.h"

#include "base/PcbEnumParser.h"

#include <QSet>

#include <span>

namespace lumetra::GroupSnippetUtility {

namespace {

// The span points into `object`, which must outlive it unchanged. A missing key and a value that
// is no array both give an empty span.
std::span<const json::value> itemsOf(const json::object& object, json::string_view key) {
    const json::value* member = object.if_contains(key);
    if (!member || !member->is_array())
        return {};
    return member->get_array();
}

} // namespace

std::optional<StructureEntry> readEntry(const json::value& entry) {
    const json::object* object = entry.if_object();
    const auto uuid = object ? JsonUtil::getStringValue(*object, GROUP_UUID_NODE) : std::nullopt;
    if (!uuid || uuid->isEmpty())
        return std::nullopt;

    StructureEntry result{*uuid, {}};
    for (const json::value& member : itemsOf(*object, MEMBERS_NODE)) {
        if (member.is_string())
            result.members.append(toQString(member.get_string()));
    }
    // `state` and `content` point into the JSON that was passed in, so the entry must not outlive
    // it. Each stays null when its value has another type.
    if (const json::value* state = object->if_contains(GROUP_STATE_NODE))
        result.state = state->if_object();
    if (const json::value* content = object->if_contains(CONTENT_NODE))
        result.content = content->if_array();
    return result;
}

std::vector<StructureEntry> getStructure(const SnippetPartial& partial) {
    std::vector<StructureEntry> entries;
    for (const json::value& item : itemsOf(partial.afterState, STRUCTURE_NODE)) {
        if (auto entry = readEntry(item))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

QString getSrcUuid(const SnippetPartial& partial) {
    return JsonUtil::getStringValue(partial.beforeState, SRC_UUID_NODE).value_or(QString());
}

// All or nothing: one malformed item or repeated source empties the result. With A to X followed
// by A to Y, neither pair is returned.
UuidMapping getMapping(const SnippetPartial& partial) {
    UuidMapping mapping;
    QSet<QString> sources;
    for (const json::value& item : itemsOf(partial.beforeState, MAPPING_NODE)) {
        if (!item.is_object())
            return {};
        const auto src = JsonUtil::getStringValue(item.get_object(), MAPPING_SRC_NODE);
        const auto dest = JsonUtil::getStringValue(item.get_object(), MAPPING_DEST_NODE);
        if (!src || !dest || sources.contains(*src))
            return {};
        sources.insert(*src);
        mapping.emplace_back(*src, *dest);
    }
    return mapping;
}

// A missing name and one that does not parse give the same result.
ActionType extractActionType(const json::object& state) {
    const auto name = JsonUtil::getStringValue(state, ACTION_TYPE_NODE);
    return name ? PcbEnumParser::tryParse<ActionType>(*name).value_or(ActionType::INVALID) : ActionType::INVALID;
}

} // namespace lumetra::GroupSnippetUtility
