/*
 * Compares connections by the pads at their ends and carries the selection mark from one end to
 * the other. The two ends count alike, whichever pad comes first. A missing pad matches nothing,
 * not even another missing pad, so a connection with a free end is not equal to anything, itself
 * included.
 */
#include "model/store/Connection.h"

#include "model/elements/ConnectablePcbElement.h"

namespace lumetra {
namespace {

using PadPtr = std::shared_ptr<ConnectablePcbElement>;

bool isSame(const PadPtr& pad, const PCBElement* other) {
    return pad && other && pad->IsEqualByUuid(*other);
}

bool isMarked(const PadPtr& pad) {
    return pad && pad->connectionSelected;
}

} // namespace

std::optional<MetricCoord> Connection::Coord1() const {
    return pad1 ? pad1->position : coord1;
}

std::optional<MetricCoord> Connection::Coord2() const {
    return pad2 ? pad2->position : coord2;
}

bool Connection::isEqual(const Connection& connection) const {
    return (isSame(pad1, connection.pad1.get()) && isSame(pad2, connection.pad2.get())) ||
           (isSame(pad1, connection.pad2.get()) && isSame(pad2, connection.pad1.get()));
}

bool Connection::hasCommonObjectWith(const Connection& connection) const {
    return (pad1 && connection.isRelatedTo(*pad1)) || (pad2 && connection.isRelatedTo(*pad2));
}

bool Connection::isRelatedTo(const PCBElement& pad) const {
    return isSame(pad1, &pad) || isSame(pad2, &pad);
}

PadPtr Connection::getOtherConnectablePcbElement(const PCBElement& element) const {
    // An element at neither end also gets `pad1`, so ask `isRelatedTo` first where that matters.
    // The result is null when the other end is free.
    return isSame(pad1, &element) ? pad2 : pad1;
}

std::vector<PadPtr> Connection::getInvolvedElementsAsList() const {
    std::vector pads{pad1, pad2};
    std::erase(pads, nullptr);
    return pads;
}

bool Connection::isSelected() const {
    return isMarked(pad1) && isMarked(pad2);
}

void Connection::selectBothEndForConnection() const {
    for (const PadPtr& pad : getInvolvedElementsAsList())
        pad->setConnectionSelected(true);
}

bool Connection::selectForConnectionIfNeeded() const {
    // Equal marks mean both or none, and neither case has anything to spread.
    if (!pad1 || !pad2 || isMarked(pad1) == isMarked(pad2))
        return false;
    selectBothEndForConnection();
    return true;
}

} // namespace lumetra
