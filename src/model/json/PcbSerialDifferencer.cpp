#include "model/json/PcbSerialDifferencer.h"

#include "base/JsonText.h"
#include "base/PcbEnumParser.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/ActionType.h"

#include <algorithm>
#include <array>

namespace lumetra::PcbSerialDifferencer {
namespace {

constexpr double HALF_TURN_DEGREES = 180;

bool isGroupCommand(const json::object& state) {
    const std::optional<QString> name = JsonUtil::getStringValue(state, "actionType");
    return name && isGroupRelatedType(PcbEnumParser::parse<ActionType>(*name));
}

/// The placements that differ between the two states, at any depth. A member that one side lacks differs.
Placements movedPlacements(const json::object& left, const json::object& right) {
    Placements moved = NO_PLACEMENT;
    JsonUtil::MemberCursor inRight(right);
    for (const json::key_value_pair& member : left) {
        const json::value* after = inRight.find(member.key());
        if (const Placements placement = placementOf(member.key()); placement != NO_PLACEMENT) {
            if (!after || !JsonText::printAlike(member.value(), *after))
                moved |= placement;
        } else if (after && member.value().is_object() && after->is_object()) {
            moved |= movedPlacements(member.value().get_object(), after->get_object());
        }
    }
    JsonUtil::MemberCursor inLeft(left);
    for (const json::key_value_pair& member : right) {
        if (!inLeft.find(member.key()))
            moved |= placementOf(member.key());
    }
    return moved;
}

bool isZero(const json::value& number) {
    return number.is_number() && number.to_number<double>() == 0;
}

/// Whether no move, turn or mirror changes this member of a placement: a shape that sits on its element's centre, or
/// that turns with it by none or half a turn. A placement kept whole leaves it out while it stays so, which spares a
/// moved pad its shapes; an offset that a mirror does change comes along.
bool isFixedByEveryTransform(json::string_view key, const json::value& value) {
    if (key == "_offset") {
        const json::object* point = value.if_object();
        return point && point->size() == 2 && std::ranges::all_of(*point, [](const json::key_value_pair& axis) {
                   return (axis.key() == "x" || axis.key() == "y") && isZero(axis.value());
               });
    }
    return key == "_rotationOffset" && value.is_number() &&
           (isZero(value) || value.to_number<double>() == HALF_TURN_DEGREES);
}

/// Takes the values that it keeps out of both sides. The members of the `whole` placements are kept as they are.
DiffResult compare(json::object& left, json::object& right, Placements whole) {
    DiffResult result;
    // Both sides mostly come from one writer, with their members in the same order.
    JsonUtil::MemberCursor inRight(right);
    for (json::key_value_pair& member : left) {
        json::value& before = member.value();
        // The cursor only reads; the value is ours to take.
        auto* after = const_cast<json::value*>(inRight.find(member.key()));
        const bool keptWhole =
            (placementOf(member.key()) & whole) != NO_PLACEMENT &&
            !(after && isFixedByEveryTransform(member.key(), before) && JsonText::printAlike(before, *after));
        if (after && !keptWhole && before.is_object() && after->is_object()) {
            if (DiffResult nested = compare(before.get_object(), after->get_object(), whole); nested.hasDifferences()) {
                result.beforeState.emplace(member.key(), JsonText::nullIfEmpty(std::move(nested.beforeState)));
                result.afterState.emplace(member.key(), JsonText::nullIfEmpty(std::move(nested.afterState)));
            }
        } else if (!after || keptWhole || isSpecialField(member.key()) || !JsonText::printAlike(before, *after)) {
            result.beforeState.emplace(member.key(), std::move(before));
            result.afterState.emplace(member.key(), after ? std::move(*after) : json::value(REMOVED_NODE_VALUE));
        }
    }
    JsonUtil::MemberCursor inLeft(left);
    for (json::key_value_pair& member : right) {
        if (!inLeft.find(member.key()))
            result.afterState.emplace(member.key(), std::move(member.value()));
    }
    return result;
}

} // namespace

Placements placementOf(json::string_view key) {
    static constexpr std::array<std::string_view, 12> ON_BOARD{
        "_position", "_rotation",   "_mirrored",  "coordList", "_offset",         "_rotationOffset",
        "_wire",     "centerCoord", "startCoord", "endCoord",  "arrowStartCoord", "arrowEndCoord"};
    static constexpr std::array<std::string_view, 4> ON_SHEET{"schPosition", "schRotation", "schMirrored",
                                                              "schematicCoordList"};
    if (std::ranges::find(ON_BOARD, std::string_view(key)) != ON_BOARD.end())
        return BOARD_PLACEMENT;
    if (std::ranges::find(ON_SHEET, std::string_view(key)) != ON_SHEET.end())
        return SHEET_PLACEMENT;
    return NO_PLACEMENT;
}

bool isSpecialField(json::string_view key) {
    return key == PcbSerializer::CLASS_NAME_TAG;
}

DiffResult calculateDiff(json::object beforeState, json::object afterState) {
    if (isGroupCommand(beforeState))
        return {std::move(beforeState), std::move(afterState)};
    const Placements moved = movedPlacements(beforeState, afterState);
    return compare(beforeState, afterState, moved);
}

std::optional<DiffResult> calculateDiff(const QString& beforeState, const QString& afterState) {
    std::optional<json::value> before = JsonText::fromString(beforeState);
    std::optional<json::value> after = JsonText::fromString(afterState);
    if (!before || !before->is_object() || !after || !after->is_object())
        return std::nullopt;
    return calculateDiff(std::move(before->get_object()), std::move(after->get_object()));
}

bool marksRemoval(const json::object& beforeState, json::string_view key, const json::value& newValue) {
    // A text element always has its words, and a user may well type the marker.
    return newValue.is_string() && newValue.get_string() == REMOVED_NODE_VALUE && key != "_textString" &&
           beforeState.contains(key);
}

void mergeChanges(json::object& state, const json::object& afterState, const json::object& beforeState) {
    for (const json::key_value_pair& change : afterState) {
        if (marksRemoval(beforeState, change.key(), change.value())) {
            state.stable_erase(change.key());
            continue;
        }
        json::value& member = state[change.key()];
        if (const json::object* nested = change.value().if_object()) {
            // The before-side of a nested difference is null when keys were only added.
            const json::value* before = beforeState.if_contains(change.key());
            const json::object noKeys;
            mergeChanges(member.is_object() ? member.get_object() : member.emplace_object(), *nested,
                         before && before->is_object() ? before->get_object() : noKeys);
            continue;
        }
        if (!change.value().is_null() || !member.is_object()) // Null is also a nested difference with no members.
            member = change.value();
    }
}

} // namespace lumetra::PcbSerialDifferencer
