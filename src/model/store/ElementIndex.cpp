/*
 * Files elements under the uuids that they carry or link to, and remembers those keys so that an
 * element can be taken out of the tables after its fields have changed. Adding and removing walk
 * down through groups, while a refresh renews a single element. Along the way it gathers the
 * junctions, pins and wires whose connections may no longer hold, until a caller takes them.
 */
#include "model/store/ElementIndex.h"

#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/elements/Track.h"

namespace lumetra {
namespace {

void forEachMember(PCBElement& element, const std::function<void(PCBElement&)>& visit) {
    const auto* group = element.as<ElementGroup>();
    if (!group)
        return;
    for (const ElementPtr& member : group->elements()) {
        // An exploded group still lists elements that are no longer its own.
        if (member->parent() == group)
            visit(*member);
    }
}

} // namespace

void ElementIndex::add(PCBElement& element) {
    file(element, keysOf(element));
    forEachMember(element, [this](PCBElement& member) { add(member); });
}

void ElementIndex::remove(PCBElement& element) {
    unfile(element);
    forEachMember(element, [this](PCBElement& member) { remove(member); });
}

void ElementIndex::refresh(PCBElement& element) {
    Keys keys = keysOf(element);
    // A move changes no uuid, but it takes the pins along.
    doubtWiresOf(element, keys);
    if (keys == m_keys[&element])
        return;
    // `unfile` works from the remembered keys and `file` from the new ones, so pins that the
    // element gave up and pins that it gained both come into doubt.
    unfile(element);
    file(element, std::move(keys));
}

QList<PCBElement*> ElementIndex::takeDoubtfulJunctions() {
    return std::exchange(m_doubtfulJunctions, {}).values();
}

void ElementIndex::doubtWiresOf(const PCBElement& element, const Keys& keys) {
    for (const auto& [table, uuid] : keys) {
        if (table == OwnedPin)
            m_wireDoubts.pins.insert(uuid);
    }
    if (element.as<Track>())
        m_wireDoubts.wires.insert(element.uuid);
}

ElementIndex::Keys ElementIndex::keysOf(const PCBElement& element) {
    Keys keys;
    const auto addKey = [&keys](Table table, const QString& uuid) {
        // A pair filed twice would make `find` return the element twice, as when both links of a
        // track name the same element.
        if (!uuid.isEmpty() && std::ranges::find(keys, std::pair(table, uuid)) == keys.end())
            keys.emplace_back(table, uuid);
    };
    addKey(OwnUuid, element.uuid);
    if (element.schSymbol) {
        for (const Pin& pin : element.schSymbol->pins)
            addKey(OwnedPin, pin.uuid);
    }
    if (const auto* junction = element.as<Junction>(); junction && junction->pin)
        addKey(OwnedPin, junction->pin->uuid);
    if (const auto* track = element.as<Track>()) {
        for (const auto* link : {&track->connectedPin1, &track->connectedPin2}) {
            if (*link) {
                addKey(LinkedPin, (*link)->pinUuid());
                addKey(LinkedElement, (*link)->connectedUuid());
            }
        }
    }
    return keys;
}

void ElementIndex::file(PCBElement& element, Keys keys) {
    doubtWiresOf(element, keys);
    for (const auto& [table, uuid] : keys)
        m_tables[table].insert(uuid, &element);
    m_keys[&element] = std::move(keys);
    if (element.as<Junction>())
        m_doubtfulJunctions.insert(&element);
}

void ElementIndex::unfile(PCBElement& element) {
    const Keys keys = m_keys.take(&element);
    doubtWiresOf(element, keys);
    for (const auto& [table, uuid] : keys) {
        m_tables[table].remove(uuid, &element);
        if (table != LinkedPin)
            continue;
        // A track that lets go of a pin may leave that pin's junction short of a wire. A refiled
        // track does this too, even for a pin that it links to again.
        for (PCBElement* owner : find(OwnedPin, uuid)) {
            if (owner->as<Junction>())
                m_doubtfulJunctions.insert(owner);
        }
    }
    // The set holds bare pointers, so a leaving junction must not stay in it; on a refresh `file`
    // puts it back.
    m_doubtfulJunctions.remove(&element);
}

} // namespace lumetra
