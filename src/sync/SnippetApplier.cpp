#include "sync/SnippetApplier.h"

#include "base/JsonText.h"
#include "model/elements/Board.h"
#include "model/elements/SettingsElement.h"
#include "model/json/ElementRegistry.h"
#include "model/json/PcbDeserializer.h"
#include "model/json/PcbSerialDifferencer.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/SnippetGenerator.h"
#include "model/store/PCBElementsHolder.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace lumetra::SnippetApplier {

namespace {

constexpr auto UNPARSABLE_PARTIAL = "unparsable snippet partial, in this case its most likely empty after state. That "
                                    "should be handled on server side.";

ElementPtr readElement(const json::object& state, QStringList* repairs, const QString& fallbackUuid = {}) {
    PcbDeserializer deserializer;
    ElementPtr element = deserializer.deserializeForStore(state, fallbackUuid);
    if (repairs)
        repairs->append(deserializer.repairs());
    return element;
}

/// The board is changed through settings only.
ElementPtr findEditable(const QString& uuid) {
    ElementPtr element = PCBElementsHolder::Instance().FindElementByUuid(uuid);
    return element && element->kind() != ElementKind::Board ? element : nullptr;
}

ElementPtr replaceInPlace(const ElementPtr& element, const ElementPtr& newState) {
    if (element->takeStateOf(*newState))
        return element;
    PCBElementsHolder::Instance().replaceElement(element, newState);
    return newState;
}

ElementPtr processCreateAction(const SnippetPartial& partial, QStringList* repairs) {
    // A state without a uuid of its own is the entry's element, on every client and in every replay.
    ElementPtr element = readElement(partial.afterState, repairs, partial.uuid);
    if (!element)
        throw UnreadablePartial(UNPARSABLE_PARTIAL);
    // Without its members a group's state is nothing; groups come into being through their commands.
    if (element->kind() == ElementKind::ElementGroup)
        return nullptr;
    if (const ElementPtr present = findEditable(element->uuid))
        return replaceInPlace(present, element);
    PCBElementsHolder::Instance().AddElement(element);
    return element;
}

void processDeleteAction(const SnippetPartial& partial) {
    if (const ElementPtr element = findEditable(partial.uuid)) {
        PCBElementsHolder::Instance().removeAllRelatedConnections(*element);
        GroupReplay::removeElement(element);
    }
}

ElementPtr processCommonAction(const SnippetPartial& partial, QStringList* repairs) {
    if (partial.changesBoardSettings()) {
        PcbDeserializer().deserializeAs<SettingsElement>(partial.afterState)->applyToBoard();
        return nullptr;
    }
    const ElementPtr element = findEditable(partial.uuid);
    if (!element)
        return nullptr;
    const ElementPtr changed = applyChanges(*element, partial, repairs);
    if (!changed)
        throw UnreadablePartial("the change of " + partial.uuid.toStdString() + " gives no readable element");
    return replaceInPlace(element, changed);
}

std::optional<json::object> currentState(const QString& uuid) {
    const ElementPtr element = findEditable(uuid);
    return element ? std::optional(PcbSerializer::serialize(*element)) : std::nullopt;
}

/// The whole state of each element as the pairs so far leave it; none for one that is not in the store. Only the states
/// of elements that more than one pair names are kept from one pair to the next.
class States {
public:
    explicit States(const SnippetPartials& partials) {
        QSet<QString> named;
        for (const SnippetPartial& partial : partials) {
            if (named.contains(partial.uuid))
                m_repeated.insert(partial.uuid);
            named.insert(partial.uuid);
        }
    }

    bool isKept(const QString& uuid) const { return m_repeated.contains(uuid); }

    std::optional<json::object>& of(const QString& uuid) {
        if (!isKept(uuid))
            return m_once = currentState(uuid);
        auto found = m_kept.find(uuid);
        if (found == m_kept.end())
            found = m_kept.emplace(uuid, currentState(uuid));
        return *found;
    }

private:
    QSet<QString> m_repeated;
    QHash<QString, std::optional<json::object>> m_kept;
    std::optional<json::object> m_once;
};

/// Groups come into being through their commands only, so such a state creates nothing.
bool statesAGroup(const SnippetPartial& partial) {
    static const QString GROUP_CLASS = toQString(ElementRegistry::classNameOf(ElementKind::ElementGroup));
    return partial.className() == GROUP_CLASS;
}

json::object settingsOfBoard(const QString& uuid) {
    const Board& board = PCBElementsHolder::Instance().board();
    SettingsElement settings(board.complexityLevelId, board.width, board.height, board.RasterSize());
    settings.uuid = uuid;
    return PcbSerializer::serialize(settings);
}

bool namesNothing(const json::object& state) {
    return std::ranges::all_of(
        state, [](const json::key_value_pair& member) { return PcbSerialDifferencer::isSpecialField(member.key()); });
}

/// The pairs that lead from one whole state to the other, if they differ.
void appendChange(json::object now, json::object wanted, SnippetPartials& pairs) {
    for (SnippetPartial& pair : SnippetGenerator::generatePartials(std::move(now), std::move(wanted))) {
        if (!namesNothing(pair.beforeState) || !namesNothing(pair.afterState))
            pairs.push_back(std::move(pair));
    }
}

json::object merged(json::object state, const SnippetPartial& change) {
    PcbSerialDifferencer::mergeChanges(state, change.afterState, change.beforeState);
    return state;
}

bool isMarkerText(const json::value& value) {
    return value.is_string() && value.get_string() == PcbSerialDifferencer::REMOVED_NODE_VALUE;
}

/// Gives `before` what `now` holds of each member that `after` sets, at every depth, so that the pair names just what
/// it named, whatever changed meanwhile: of a part that it moves, every member keeps all of its place. A removal of
/// what `now` lacks, or a text that `now` holds already, is left out of `after`, as it changes nothing. False when a
/// member would be set to the removal marker's own text over another value, which takes a pair of its own.
bool restateHalves(const json::object& now, const json::object& oldBefore, json::object& after, json::object& before) {
    static const json::object noKeys;
    before.reserve(after.size());
    std::vector<std::string> idle;
    for (json::key_value_pair& member : after) {
        const json::value* current = now.if_contains(member.key());
        json::value& value = member.value();
        const bool isRemoval = PcbSerialDifferencer::marksRemoval(oldBefore, member.key(), value);
        if (!current || (!isRemoval && isMarkerText(value))) {
            if (current && !JsonText::printAlike(*current, value))
                return false;
            if (current || isRemoval)
                idle.emplace_back(member.key());
        } else if (!isRemoval && value.is_object() && current->is_object()) {
            const json::value* old = oldBefore.if_contains(member.key());
            json::object nested;
            if (!restateHalves(current->get_object(), old && old->is_object() ? old->get_object() : noKeys,
                               value.get_object(), nested))
                return false;
            before.emplace(member.key(), JsonText::nullIfEmpty(std::move(nested)));
        } else {
            before.emplace(member.key(), *current);
        }
    }
    for (const std::string& key : idle)
        after.stable_erase(key);
    return true;
}

/// Of a whole state, the members that the change names, and those that every pair holds. The change leaves the others
/// as they are, so the difference that it makes is the same as that of the whole state, at a fraction of the cost.
json::object namedBy(const json::object& state, const SnippetPartial& change) {
    json::object named;
    const auto take = [&](json::string_view key) {
        if (const json::value* member = state.if_contains(key); member && !named.contains(key))
            named.emplace(key, *member);
    };
    take(PcbSerializer::UUID_TAG);
    for (const json::object* half : {&change.beforeState, &change.afterState}) {
        for (const json::key_value_pair& member : *half)
            take(member.key());
    }
    return named;
}

} // namespace

SnippetPartials restate(SnippetPartials partials, const TemporaryGroups& parked) {
    SnippetPartials restated;
    States states(partials);
    for (SnippetPartial& partial : partials) {
        const ActionType type = partial.getActionType();
        if (isGroupRelatedType(type)) {
            if (std::optional<SnippetPartial> command = GroupReplay::restate(std::move(partial), parked))
                restated.push_back(std::move(*command));
            continue;
        }
        if (partial.changesBoardSettings()) {
            json::object now = settingsOfBoard(partial.uuid);
            json::object wanted = merged(now, partial);
            appendChange(std::move(now), std::move(wanted), restated);
            continue;
        }
        std::optional<json::object>& state = states.of(partial.uuid);
        if (type == ActionType::CREATE && !statesAGroup(partial)) {
            // What stands in the way is replaced, as a change of it.
            if (state)
                appendChange(*state, partial.afterState, restated);
            else
                restated.push_back(partial);
            state = std::move(partial.afterState);
        } else if (type == ActionType::DELETE) {
            if (state)
                restated.push_back({partial.uuid, *std::exchange(state, std::nullopt), {}});
        } else if (type == ActionType::COMMON) {
            // A change of what is no longer there does nothing.
            if (!state)
                continue;
            const size_t first = restated.size();
            // What the first call leaves out changes nothing, so the second may start from what is left.
            json::object before;
            if (restateHalves(*state, partial.beforeState, partial.afterState, before)) {
                if (!namesNothing(partial.afterState))
                    restated.push_back({partial.uuid, std::move(before), std::move(partial.afterState)});
            } else {
                json::object now = namedBy(*state, partial);
                json::object wanted = merged(now, partial);
                appendChange(std::move(now), std::move(wanted), restated);
            }
            for (size_t i = first; i < restated.size() && states.isKept(partial.uuid); ++i)
                PcbSerialDifferencer::mergeChanges(*state, restated[i].afterState, restated[i].beforeState);
        } else {
            // Such a pair changes nothing, or reports itself as it is applied.
            restated.push_back(std::move(partial));
        }
    }
    return restated;
}

ElementPtr applyPartial(const SnippetPartial& partial, TemporaryGroups& parked, QStringList* repairs) {
    switch (partial.getActionType()) {
    case ActionType::CREATE:
        return processCreateAction(partial, repairs);
    case ActionType::COMMON:
        return processCommonAction(partial, repairs);
    case ActionType::DELETE:
        processDeleteAction(partial);
        break;
    case ActionType::GROUP:
        GroupReplay::group(partial);
        break;
    case ActionType::UNGROUP:
        GroupReplay::ungroup(partial);
        break;
    case ActionType::GROUP_DELETE:
        GroupReplay::deleteGroup(partial, parked);
        break;
    case ActionType::GROUP_UNDELETE:
        GroupReplay::undeleteGroup(partial, parked);
        break;
    case ActionType::GROUP_DUPLICATE:
        GroupReplay::duplicateGroup(partial, parked);
        break;
    case ActionType::INVALID:
        throw UnreadablePartial(UNPARSABLE_PARTIAL);
    case ActionType::CHANGE_SETTINGS:
    case ActionType::AUTO:
        break;
    }
    return nullptr;
}

ElementPtr applyChanges(const PCBElement& element, const SnippetPartial& partial, QStringList* repairs) {
    json::object state = PcbSerializer::serialize(element);
    PcbSerialDifferencer::mergeChanges(state, partial.afterState, partial.beforeState);
    ElementPtr changed = readElement(state, repairs);
    if (changed)
        changed->uuid = element.uuid;
    return changed;
}

} // namespace lumetra::SnippetApplier
