/*
 * Links two pads with a track over two presses. Between the presses it keeps only the first pad's
 * uuid and looks the pad up on every use, so a pad deleted meanwhile counts as not picked and the
 * next press starts anew. Moves renew the highlighting and the temporary line.
 */
#include "editor/tools/ConnectionHandlingBehaviour.h"

#include "editor/actions/CreateAction.h"
#include "editor/selection/ConnectionSelector.h"
#include "model/elements/ConnectablePcbElement.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

PinSelectionHolder linkTo(const ConnectablePcbElement& pad) {
    return {pad.parent(), pad.pin, &pad};
}

} // namespace

void ConnectionHandlingBehaviour::Deactivate() {
    ConnectionSelector::DeselectAllConnectableItem();
    PCBElementsHolder::Instance().refreshtemporaryConnection({});
    BehaviourBase::Deactivate();
}

void ConnectionHandlingBehaviour::MouseButtonDown(MetricCoord coord) {
    const auto pad = ConnectionSelector::GetConnectableAtCoord(coord);
    // A press beside any pad changes nothing, and a first pad already picked stays picked.
    if (!pad)
        return;
    if (const auto first = firstPad()) {
        const auto wire = Track::createFromPrototype();
        wire->connectedPin1 = linkTo(*first);
        wire->connectedPin2 = linkTo(*pad);
        wire->addMissingRoute();
        // The sheet shows it too, and its bend should keep clear of the parts there.
        wire->refreshConnectedCoords();
        // Forgotten here so that the move at the end finds no first pad and clears the temporary
        // line.
        m_firstPadUuid.clear();
        CreateAction().ApplyForElement(wire);
    } else {
        m_firstPadUuid = pad->uuid;
    }
    // Shows the result without waiting for the pointer: a line from the pad after the first press,
    // none after the second.
    MouseMove(coord);
}

void ConnectionHandlingBehaviour::MouseMove(MetricCoord coord) {
    ConnectionSelector::DeselectAllConnectableItem();
    if (const auto pad = ConnectionSelector::GetConnectableAtCoord(coord))
        ConnectionSelector::findAndSelectRelatedItemsForConnection(*pad);

    // Left as constructed when no pad is picked; passing it on then replaces the line drawn
    // before.
    Connection line;
    if (const auto first = firstPad()) {
        line.coord1 = first->position;
        line.coord2 = coord;
    }
    PCBElementsHolder::Instance().refreshtemporaryConnection(line);
}

std::shared_ptr<ConnectablePcbElement> ConnectionHandlingBehaviour::firstPad() const {
    return elementCast<ConnectablePcbElement>(PCBElementsHolder::Instance().FindElementByUuid(m_firstPadUuid));
}

} // namespace lumetra
