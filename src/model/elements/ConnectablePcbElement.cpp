/*
 * Keeps what ties an element to tracks and pins: a list of uuids, an optional pin and a selection
 * mark. The list grows inside an edit, whereas the mark only restyles.
 */
#include "model/elements/ConnectablePcbElement.h"

#include "model/json/StoredFields.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

void ConnectablePcbElement::setConnectionSelected(bool selected) {
    // Setting the value it already has, or marking an element outside the store, tells nobody.
    if (std::exchange(connectionSelected, selected) != selected && isInStore())
        PCBElementsHolder::Instance().markRestyled(*this);
}

bool ConnectablePcbElement::addUuidToConnectedUnique(const QString& connectedUuid) {
    // Tested before the edit opens, so a duplicate causes none.
    if (connectedUuids.contains(connectedUuid))
        return false;
    const ElementEdit edit(*this);
    connectedUuids.append(connectedUuid);
    return true;
}

std::shared_ptr<ConnectablePcbElement> ConnectablePcbElement::getConnectableElementForPin(const Pin& wanted) {
    return pin && pin->Equals(wanted) ? std::static_pointer_cast<ConnectablePcbElement>(shared_from_this()) : nullptr;
}

void ConnectablePcbElement::storedFields(StoredFields& fields) {
    // The format has this key, but the mark is this user's own and changes without an edit.
    bool isMarked = false;
    fields.add("connectionSelected", isMarked);
    fields.add("connectedUuids", connectedUuids);
    fields.add("pin", pin);
    PositionablePcbElement::storedFields(fields);
}

void ConnectablePcbElement::resetForCopy() {
    // A copy starts without connections, but its pin stays.
    connectionSelected = false;
    connectedUuids.clear();
}

} // namespace lumetra
