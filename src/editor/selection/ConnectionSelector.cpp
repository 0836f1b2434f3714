/*
 * Finds the pad at a point, marks the pads joined to it, and adds or removes the joining of two
 * pads. Marking follows the store's connections, whereas `tryAddConnection` edits the pads' own
 * `connectedUuids`.
 */
#include "editor/selection/ConnectionSelector.h"

#include "editor/actions/ModifyAction.h"
#include "model/elements/ConnectablePcbElement.h"
#include "model/elements/ElementGroup.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra::ConnectionSelector {

std::shared_ptr<ConnectablePcbElement> GetConnectableAtCoord(MetricCoord coord) {
    for (const ElementPtr& element : PCBElementsHolder::Instance().getElementsAt(coord)) {
        const auto* group = element->as<ElementGroup>();
        // A group that has no pad at the point gives null, and the search goes on with the next
        // element.
        if (auto pad = group ? group->GetPadAtCoord(coord) : elementCast<ConnectablePcbElement>(element))
            return pad;
    }
    return nullptr;
}

void findAndSelectRelatedItemsForConnection(ConnectablePcbElement& connectable) {
    const PCBElementsHolder::Batch batch;
    connectable.setConnectionSelected(true);
    // Passes repeat until one marks nothing new, because the list is in no helpful order. With B-C
    // listed before A-B and a start at A, the first pass marks B, the second C, and the third ends
    // the loop.
    for (bool spread = true; spread;) {
        spread = false;
        // The call stands left of the `||` so that it runs for the whole list; the other way
        // round, a pass would stop marking after its first success.
        for (const Connection& connection : PCBElementsHolder::Instance().connectionList)
            spread = connection.selectForConnectionIfNeeded() || spread;
    }
}

void DeselectAllConnectableItem() {
    const PCBElementsHolder::Batch batch;
    for (const ElementPtr& element : PCBElementsHolder::Instance().getAllElementsExplodeGroups()) {
        if (auto* pad = element->as<ConnectablePcbElement>(); pad && pad->connectionSelected)
            pad->setConnectionSelected(false);
    }
}

void tryAddConnection(const Connection& connection) {
    const auto& [first, second] = std::tie(connection.pad1, connection.pad2);
    if (!first || !second)
        return;
    // A listing on one side alone does not count as joined. The change then completes it, and the
    // side that has the uuid already does not get it twice.
    const bool joined = first->connectedUuids.contains(second->uuid) && second->connectedUuids.contains(first->uuid);
    ModifyAction::change({first, second}, [&](PCBElement& element) {
        auto& pad = *element.as<ConnectablePcbElement>();
        const QString& other = &pad == connection.pad1.get() ? connection.pad2->uuid : connection.pad1->uuid;
        if (joined)
            pad.connectedUuids.removeAll(other);
        else
            pad.addUuidToConnectedUnique(other);
    });
}

} // namespace lumetra::ConnectionSelector
