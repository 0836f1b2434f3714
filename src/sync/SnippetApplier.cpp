#include "sync/SnippetApplier.h"

#include "model/elements/SettingsElement.h"
#include "model/json/PcbDeserializer.h"
#include "model/json/PcbSerialDifferencer.h"
#include "model/json/PcbSerializer.h"
#include "model/store/PCBElementsHolder.h"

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
        PCBElementsHolder::Instance().detachElement(element);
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

} // namespace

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
