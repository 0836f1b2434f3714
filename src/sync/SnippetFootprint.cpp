#include "sync/SnippetFootprint.h"

#include "model/elements/Board.h"
#include "model/elements/ConnectablePcbElement.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/Snippet.h"

namespace lumetra {
namespace {

/// The uuids of the pins in a state, at any depth: a symbol's, a pad's or junction's own, and those that a wire's links
/// name.
void addPinsOf(const json::object& state, QSet<QString>& pins) {
    const auto addPin = [&pins](const json::value& pin) {
        const json::value* uuid = pin.is_object() ? pin.get_object().if_contains("uuid") : nullptr;
        if (uuid && uuid->is_string())
            pins.insert(toQString(uuid->get_string()));
    };
    for (const json::key_value_pair& member : state) {
        const json::value& value = member.value();
        if (member.key() == "pin")
            addPin(value);
        if (const json::array* list = value.if_array(); list && member.key() == "pins")
            std::ranges::for_each(*list, addPin);
        if (const json::object* nested = value.if_object())
            addPinsOf(*nested, pins);
    }
}

/// Likewise for an element of the store, which a change names only by its uuid.
void addPinsOf(const PCBElement& element, QSet<QString>& pins) {
    if (element.schSymbol) {
        for (const Pin& pin : element.schSymbol->pins)
            pins.insert(pin.uuid);
    }
    if (const auto* connectable = element.as<ConnectablePcbElement>(); connectable && connectable->pin)
        pins.insert(connectable->pin->uuid);
    if (const auto* wire = element.as<Track>()) {
        for (const auto* link : {&wire->connectedPin1, &wire->connectedPin2}) {
            if (*link && !(*link)->pinUuid().isEmpty())
                pins.insert((*link)->pinUuid());
        }
    }
}

} // namespace

void SnippetFootprint::add(const Snippet& snippet) {
    const PCBElementsHolder* store = PCBElementsHolder::IsInitialized() ? &PCBElementsHolder::Instance() : nullptr;
    QSet<QString> pins;
    for (const SnippetPartial& partial : snippet.partials()) {
        if (isGroupRelatedType(partial.getActionType())) {
            m_hasGroupCommand = true;
            continue;
        }
        if (partial.changesBoardSettings()) {
            m_uuids.insert(Board::INSTANCE_UUID);
            continue;
        }
        m_uuids.insert(partial.uuid);
        addPinsOf(partial.beforeState, pins);
        addPinsOf(partial.afterState, pins);
        if (const ElementPtr element = store ? store->FindElementByUuid(partial.uuid) : nullptr)
            addPinsOf(*element, pins);
    }
    // Wherever it is replayed, the store lays the wires on these pins anew, or removes them.
    for (const QString& pin : std::as_const(pins)) {
        m_uuids.insert(pin);
        for (const std::shared_ptr<Track>& wire : store ? store->getWiresOnPin(pin) : TrackList())
            m_uuids.insert(wire->uuid);
    }
}

bool SnippetFootprint::overlaps(const SnippetFootprint& other) const {
    if (isEmpty() || other.isEmpty())
        return false;
    return m_hasGroupCommand || other.m_hasGroupCommand || m_uuids.intersects(other.m_uuids);
}

} // namespace lumetra
