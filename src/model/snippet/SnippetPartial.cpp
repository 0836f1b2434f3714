/*
 * Works out the kind of a pair from which of its states are empty and from the command that its
 * before-state may name, and turns a pair into its inverse in place. The inversion goes by that
 * kind: a group command is left to the group builder, a creation and a deletion swap their states,
 * and a difference is rebuilt key by key, nested objects included.
 */
#include "model/snippet/SnippetPartial.h"

#include "model/json/ElementRegistry.h"
#include "model/json/PcbSerialDifferencer.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/GroupSnippetBuilder.h"
#include "model/snippet/GroupSnippetUtility.h"

namespace lumetra {

namespace {

using PcbSerialDifferencer::REMOVED_NODE_VALUE;

// The view points into the partial's own state, so it must be used before the partial changes. A
// name that is not a string is passed over for the other state's.
json::string_view classNameOf(const SnippetPartial& partial) {
    for (const json::object* state : {&partial.beforeState, &partial.afterState}) {
        if (const json::value* name = state->if_contains(PcbSerializer::CLASS_NAME_TAG); name && name->is_string())
            return name->get_string();
    }
    return {};
}

/// Consumes both sides. The inverse is kept in their memory, so that taking their values over copies nothing.
DiffResult invertDifference(json::object& before, json::object& after) {
    DiffResult inverse{json::object(after.storage()), json::object(after.storage())};
    for (auto& [key, newValue] : after) {
        json::value* oldValue = before.if_contains(key);
        // The change removed the key, so the inverse names it in the after-state alone, as an
        // added key: before {a: 1} and after {a: marker} become before {} and after {a: 1}.
        if (PcbSerialDifferencer::marksRemoval(before, key, newValue)) {
            if (oldValue)
                inverse.afterState.emplace(key, std::move(*oldValue));
        } else if (oldValue && newValue.is_object() && (oldValue->is_object() || oldValue->is_null())) {
            // The before-side of a nested difference is null when keys were only added.
            json::object noKeys(after.storage());
            DiffResult nested =
                invertDifference(oldValue->is_null() ? noKeys : oldValue->get_object(), newValue.get_object());
            inverse.beforeState.emplace(key, nested.beforeState.empty() ? json::value()
                                                                        : json::value(std::move(nested.beforeState)));
            inverse.afterState.emplace(key, std::move(nested.afterState));
        } else {
            // An added key has no old value and ends in the marker: before {} and after {b: 2}
            // become before {b: 2} and after {b: marker}.
            inverse.beforeState.emplace(key, std::move(newValue));
            inverse.afterState.emplace(key, oldValue ? std::move(*oldValue) : json::value(REMOVED_NODE_VALUE));
        }
    }
    return inverse;
}

} // namespace

ActionType SnippetPartial::getActionType() const {
    // A pair with one empty state is a creation or a deletion, whatever command the other state
    // names.
    if (beforeState.empty())
        return afterState.empty() ? ActionType::INVALID : ActionType::CREATE;
    if (afterState.empty())
        return ActionType::DELETE;
    const ActionType command = GroupSnippetUtility::extractActionType(beforeState);
    return command == ActionType::INVALID ? ActionType::COMMON : command;
}

QString SnippetPartial::className() const {
    return toQString(classNameOf(*this));
}

bool SnippetPartial::changesBoardSettings() const {
    return std::string_view(classNameOf(*this)) == ElementRegistry::classNameOf(ElementKind::SettingsElement);
}

void SnippetPartial::invert() {
    const ActionType type = getActionType();
    if (isGroupRelatedType(type)) {
        GroupSnippetBuilder::invert(*this);
    } else if (type == ActionType::COMMON) {
        DiffResult inverse = invertDifference(beforeState, afterState);
        beforeState = std::move(inverse.beforeState);
        afterState = std::move(inverse.afterState);
    } else if (type == ActionType::CREATE || type == ActionType::DELETE) {
        beforeState.swap(afterState);
    }
}

} // namespace lumetra
