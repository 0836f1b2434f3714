#include "model/elements/Junction.h"

#include "base/PcbLog.h"
#include "model/elements/Track.h"
#include "model/json/StoredFields.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "PCBElement";

using PadList = std::vector<std::shared_ptr<ConnectablePcbElement>>;

void walkCircuit(const Junction& junction, QSet<QString>& visited, PadList& pads) {
    visited.insert(junction.uuid);
    for (const std::shared_ptr<Track>& wire : junction.getConnectedWires()) {
        const bool startsHere = wire->connectedPin1 && wire->connectedPin1->pinUuid() == junction.pin->uuid;
        const std::optional<PinSelectionHolder>& farEnd = startsHere ? wire->connectedPin2 : wire->connectedPin1;
        if (!farEnd)
            continue;
        if (auto pad = farEnd->lookupForConnectedPcbElementInGroupHierarchy()) {
            pads.push_back(std::move(pad));
        } else if (const auto next = elementCast<Junction>(farEnd->findConnectable())) {
            PcbLog::d(LOGTAG, "There is a junction which needs to be analyzed!{0}", next->uuid);
            if (visited.contains(next->uuid))
                continue;
            const size_t known = pads.size();
            walkCircuit(*next, visited, pads);
            PcbLog::d(LOGTAG, "Adding {0} more elements from subjunction", pads.size() - known);
        }
    }
}

} // namespace

Junction::Junction(MetricCoord schematicPosition, Pin pin) {
    schPosition = schematicPosition;
    this->pin = std::move(pin);
}

std::shared_ptr<Junction> Junction::makePrototype() {
    return std::make_shared<Junction>(MetricCoord(), Pin(0, "Junction", {}, 0, 0, 0));
}

std::shared_ptr<Junction> Junction::CreateCopy() const {
    auto copy = std::make_shared<Junction>();
    copy->schPosition = schPosition;
    copy->pin = pin;
    return copy;
}

TrackList Junction::getConnectedWires() const {
    return pin ? PCBElementsHolder::Instance().getWiresOnPin(pin->uuid) : TrackList();
}

PadList Junction::getAllConnectablesOnCircuit() {
    PadList pads;
    analyzedJunctions.clear();
    walkCircuit(*this, analyzedJunctions, pads);
    return pads;
}

bool Junction::schematicElementContains(MetricCoord coord) const {
    return sheetPosition().calculateDistance(coord) < TOUCH_DISTANCE ||
           SchematicElement::schematicElementContains(coord);
}

void Junction::storedFields(StoredFields& fields) {
    ConnectablePcbElement::storedFields(fields);
    fields.require(schPosition.has_value());
}

} // namespace lumetra
