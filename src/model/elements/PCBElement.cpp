#include "model/elements/PCBElement.h"

#include "base/PcbLog.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/elements/Track.h"
#include "model/json/ElementRegistry.h"
#include "model/store/PCBElementsHolder.h"

#include <QUuid>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "PCBElement";

bool canBeCopied(ElementKind kind) {
    if (kind == ElementKind::ElementGroup) {
        PcbLog::d(LOGTAG, "##### DON'T create copy of group like this! Pls use the standalone method [public "
                          "ElementGroup CreateCopyOfGroup(bool generateNewUuid)] located directly in the ElementGroup "
                          "object ! #####");
        return false;
    }
    if (kind == ElementKind::Board || kind == ElementKind::Junction || kind == ElementKind::SettingsElement) {
        PcbLog::d(LOGTAG, "Cannot create copy -- UNKNOWN PCBElement !!!!!");
        return false;
    }
    return true;
}

} // namespace

PCBElement::PCBElement() {
    stampAsNew();
}

void PCBElement::stampAsNew() {
    updateAccessData(ElementPrototypes::IsInitialized() ? ElementPrototypes::Instance().currentUser : nullptr,
                     QDateTime::currentDateTimeUtc());
}

void PCBElement::updateAccessData(std::shared_ptr<const PcbUser> user, const QDateTime& dt) {
    accessedBy = std::move(user);
    accessedAt = dt;
}

std::string_view PCBElement::className() const {
    return ElementRegistry::classNameOf(kind());
}

QString PCBElement::ToString() const {
    return toText(className());
}

void PCBElement::snapToGrid() {
    if (const std::optional<MetricCoord> point = getRelevantCoordForSnapping())
        moveWithOffset(point->offsetToRaster());
}

void PCBElement::generateNewUUID() {
    const ElementEdit edit(*this);
    uuid = newGuid();
}

bool PCBElement::equalsByUUID(PCBElement* element) {
    if (!element)
        return false;
    for (PCBElement* side : {this, element}) {
        if (side->uuid.isEmpty())
            side->generateNewUUID();
    }
    return uuid == element->uuid;
}

QHash<QString, QString> PCBElement::takeNewIdentity(const QString& newUuid) {
    const ElementEdit edit(*this);
    uuid = newUuid;

    QHash<QString, QString> newPinUuids;
    const auto renew = [&](Pin& pin) {
        const QString derived = QUuid::createUuidV5(QUuid(), uuid + '/' + pin.uuid).toString(QUuid::WithoutBraces);
        newPinUuids.insert(std::exchange(pin.uuid, derived), derived);
    };
    if (schSymbol)
        std::ranges::for_each(schSymbol->pins, renew);
    if (auto* junction = as<Junction>(); junction && junction->pin)
        renew(*junction->pin);
    if (newPinUuids.isEmpty())
        return newPinUuids;

    for (const ElementPtr& element : getAllContaining()) {
        auto* pad = element->as<ConnectablePcbElement>();
        if (pad && pad->pin && newPinUuids.contains(pad->pin->uuid)) {
            const ElementEdit padEdit(*pad);
            pad->pin->uuid = newPinUuids.value(pad->pin->uuid);
        }
    }
    return newPinUuids;
}

ElementPtr PCBElement::CreateCopy(bool generateNewUuid) {
    if (!canBeCopied(kind()))
        return nullptr;
    if (auto* track = as<Track>())
        track->addMissingRoute();
    ElementPtr copy = clone();
    copy->resetForCopy();
    copy->stampAsNew();
    if (generateNewUuid)
        copy->takeNewIdentity(newGuid());
    return copy;
}

ElementGroup* PCBElement::getTopLevelParent() const {
    ElementGroup* group = parent();
    while (group && group->parent())
        group = group->parent();
    return group;
}

ElementList PCBElement::getAllContaining() {
    const auto* group = as<ElementGroup>();
    if (!group)
        return {shared_from_this()};
    ElementList leaves;
    for (const ElementPtr& member : group->elements())
        std::ranges::move(member->getAllContaining(), std::back_inserter(leaves));
    return leaves;
}

bool PCBElement::isInStore() const {
    const PCBElement* group = getTopLevelParent();
    return (group ? group : this)->m_place.slot != Place::NO_SLOT;
}

void PCBElement::setSelected(bool selected) {
    if (std::exchange(m_place.isSelected, selected) != selected && isInStore())
        PCBElementsHolder::Instance().markRestyled(*this);
}

} // namespace lumetra
