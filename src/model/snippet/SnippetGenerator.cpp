#include "model/snippet/SnippetGenerator.h"

#include "base/Guid.h"
#include "base/JsonText.h"
#include "model/json/PcbSerialDifferencer.h"
#include "model/json/PcbSerializer.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace lumetra::SnippetGenerator {

namespace {

QString extractUuid(const json::object& before, const json::object& after) {
    for (const json::object* state : {&before, &after}) {
        if (auto uuid = JsonUtil::getStringValue(*state, UUID_NODE))
            return *uuid;
    }
    return newGuid();
}

/// Nothing for a state that is neither an object nor empty. The state keeps the memory that it was read into.
std::optional<json::object> takeState(json::object& pair, json::string_view key) {
    json::value* value = pair.if_contains(key);
    if (value && value->is_object())
        return json::object(std::move(value->get_object()));
    if (!value || value->is_null())
        return json::object();
    return std::nullopt;
}

/// A damaged pair reads as `INVALID`: taking its damaged half for empty would turn a change into a deletion.
SnippetPartial takePartial(json::value& item) {
    json::object* pair = item.if_object();
    if (!pair)
        return {};
    std::optional<json::object> before = takeState(*pair, BEFORE_STATE_NODE);
    std::optional<json::object> after = takeState(*pair, AFTER_STATE_NODE);
    if (!before || !after)
        return {};
    return {.uuid = JsonUtil::getStringValue(*pair, UUID_NODE).value_or(QString()),
            .beforeState = std::move(*before),
            .afterState = std::move(*after)};
}

/// The end of the run of pairs from `first` that are of one kind and cannot depend on one another.
SnippetPartials::iterator endOfStep(SnippetPartials::iterator first, SnippetPartials::iterator last) {
    const ActionType type = first->getActionType();
    if (isGroupRelatedType(type) || first->changesBoardSettings())
        return std::next(first);
    QSet<QString> uuids{first->uuid};
    return std::find_if(std::next(first), last, [&](const SnippetPartial& partial) {
        const bool joins =
            partial.getActionType() == type && !partial.changesBoardSettings() && !uuids.contains(partial.uuid);
        uuids.insert(partial.uuid);
        return !joins;
    });
}

/// The members, at any depth, whose value in `after` is the removal marker's own text while `before` holds them with
/// another value, as a difference between the two would replay as removing them. Nested as in the states.
json::object markerTextsSetBy(const json::object& before, const json::object& after) {
    json::object texts;
    for (const auto& [key, value] : after) {
        const json::value* old = before.if_contains(key);
        if (!old)
            continue;
        if (old->is_object() && value.is_object()) {
            if (json::object nested = markerTextsSetBy(old->get_object(), value.get_object()); !nested.empty())
                texts.emplace(key, std::move(nested));
        } else if (PcbSerialDifferencer::marksRemoval(before, key, value) && !JsonText::printAlike(*old, value)) {
            texts.emplace(key, value);
        }
    }
    return texts;
}

/// The pair that sets these members to the removal marker's text after `change` removed them. Its before-state holds
/// none of them, so that replay takes the text for their value.
SnippetPartial settingMarkerTexts(const SnippetPartial& change, json::object texts) {
    json::object before;
    if (const json::value* name = change.beforeState.if_contains(PcbSerializer::CLASS_NAME_TAG))
        before.emplace(PcbSerializer::CLASS_NAME_TAG, *name);
    texts.insert(before.begin(), before.end());
    return {change.uuid, std::move(before), std::move(texts)};
}

} // namespace

SnippetPartial generatePartial(json::object before, json::object after) {
    QString uuid = extractUuid(before, after);
    if (before.empty() || after.empty())
        return {std::move(uuid), std::move(before), std::move(after)};
    DiffResult difference = PcbSerialDifferencer::calculateDiff(std::move(before), std::move(after));
    return {std::move(uuid), std::move(difference.beforeState), std::move(difference.afterState)};
}

SnippetPartials generatePartials(json::object before, json::object after) {
    json::object texts = markerTextsSetBy(before, after);
    // Not from a list of one, which would copy the pair.
    SnippetPartials partials;
    partials.push_back(generatePartial(std::move(before), std::move(after)));
    if (!texts.empty())
        partials.push_back(settingMarkerTexts(partials.front(), std::move(texts)));
    return partials;
}

SnippetPartials generateSnippet(std::vector<json::object> before, std::vector<json::object> after, ActionType type) {
    const size_t count = std::max(before.size(), after.size());
    if (type == ActionType::CREATE)
        before.clear();
    if (type == ActionType::DELETE)
        after.clear();
    before.resize(count);
    after.resize(count);

    SnippetPartials partials;
    partials.reserve(count);
    for (size_t i = 0; i < count; ++i)
        std::ranges::move(generatePartials(std::move(before[i]), std::move(after[i])), std::back_inserter(partials));
    return partials;
}

QString transcodeSnippet(const SnippetPartials& partials) {
    // Printed straight from the pairs: a tree of the whole snippet would first copy every state into it.
    std::string text;
    const auto appendKey = [&text](std::string_view key) {
        text += '"';
        text += key;
        text += "\":";
    };
    const auto appendState = [&](std::string_view key, const json::object& state) {
        appendKey(key);
        if (state.empty())
            text += "null";
        else
            JsonText::append(text, state);
    };
    text += '{';
    appendKey(ROOT_NODE);
    if (partials.empty())
        text += "null";
    else
        text += '[';
    for (const SnippetPartial& partial : partials) {
        if (&partial != &partials.front())
            text += ',';
        text += '{';
        if (!partial.uuid.isEmpty()) {
            appendKey(UUID_NODE);
            JsonText::append(text, toJsonString(partial.uuid));
            text += ',';
        }
        appendState(BEFORE_STATE_NODE, partial.beforeState);
        text += ',';
        appendState(AFTER_STATE_NODE, partial.afterState);
        text += '}';
    }
    if (!partials.empty())
        text += ']';
    text += '}';
    return QString::fromStdString(text);
}

std::optional<SnippetPartials> decodeSnippet(const QString& text) {
    // The partials are applied and dropped; one that is kept holds only its own snippet's memory.
    return decodeSnippet(text, JsonUtil::scratchStorage());
}

std::optional<SnippetPartials> decodeSnippet(const QString& text, const json::storage_ptr& storage) {
    SnippetPartials partials;
    if (text.isEmpty())
        return partials;
    std::optional<json::value> root = JsonText::fromString(text, storage);
    if (!root || !root->is_object())
        return std::nullopt;
    json::value* pairs = root->get_object().if_contains(ROOT_NODE);
    if (!pairs || pairs->is_null())
        return partials;
    if (!pairs->is_array())
        return std::nullopt;

    partials.reserve(pairs->get_array().size());
    for (json::value& pair : pairs->get_array())
        partials.push_back(takePartial(pair));
    return partials;
}

SnippetPartials invert(SnippetPartials partials) {
    // Reversing each step and then the whole reverses the steps but not what is inside them.
    for (auto step = partials.begin(); step != partials.end();) {
        const auto next = endOfStep(step, partials.end());
        std::reverse(step, next);
        step = next;
    }
    std::ranges::reverse(partials);
    SnippetPartials inverse;
    inverse.reserve(partials.size());
    for (SnippetPartial& partial : partials) {
        // A change away from the marker's text would be taken back by a pair that reads as the key's removal.
        json::object texts = partial.getActionType() == ActionType::COMMON
                                 ? markerTextsSetBy(partial.afterState, partial.beforeState)
                                 : json::object();
        partial.invert();
        inverse.push_back(std::move(partial));
        if (!texts.empty())
            inverse.push_back(settingMarkerTexts(inverse.back(), std::move(texts)));
    }
    return inverse;
}

} // namespace lumetra::SnippetGenerator
