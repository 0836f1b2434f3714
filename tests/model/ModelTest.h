#pragma once

#include "base/JsonText.h"
#include "model/ModelServices.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/elements/Pad.h"
#include "model/elements/Track.h"
#include "model/json/PcbDeserializer.h"
#include "model/json/PcbSerializer.h"
#include "support/Coords.h"

namespace lumetra::test {

/// The model's services, and small designs to fill the store with.
class ModelTest : public testing::Test, protected ModelServices {
protected:
    template <typename T>
    std::shared_ptr<T> add(std::shared_ptr<T> element) {
        store.AddElement(element);
        return element;
    }

    /// The store's top level without the board.
    ElementList design() const { return {store.elementList().begin() + 1, store.elementList().end()}; }

    static std::shared_ptr<Pad> padAt(MetricCoord position) {
        auto pad = Pad::createFromPrototype();
        pad->position = position;
        return pad;
    }

    static std::shared_ptr<Track> trackThrough(CoordList points, float width = 1) {
        return std::make_shared<Track>(std::move(points), width, PCBLayer::COPPER_BOTTOM_0);
    }

    static std::shared_ptr<ElementGroup> groupOf(const ElementList& members) {
        return std::make_shared<ElementGroup>(members);
    }

    /// Pins 1 and 2 lie 5 mm to the left and to the right on the sheet, and each has a pad.
    static std::shared_ptr<ElementGroup> partAt(MetricCoord sheetPosition) {
        auto part = std::make_shared<ElementGroup>();
        part->schPosition = sheetPosition;
        part->schSymbol = Symbol(2, {Pin(1, "A", {-5, 0}, 2.5f, 0.1f, 0), Pin(2, "B", {5, 0}, 2.5f, 0.1f, 180)},
                                 {{{-2, 1}, {2, 1}, 0.1f}}, ContainerRectangle(-5, 5, -1, 1));
        for (const Pin& pin : part->schSymbol->pins) {
            const auto pad = padAt(pin.position());
            pad->pin = pin;
            part->addElement(pad);
        }
        return part;
    }

    static std::shared_ptr<Junction> junctionAt(MetricCoord position) {
        return std::make_shared<Junction>(position, Pin(0, "", {}, 0, 0, 0));
    }

    /// Adds a wire with a route between two ends that are in the store.
    std::shared_ptr<Track> wire(const PinSelectionHolder& from, const PinSelectionHolder& to) {
        auto track = trackThrough({});
        track->connectedPin1 = from;
        track->connectedPin2 = to;
        track->addMissingRoute();
        return add(track);
    }

    static std::string textOf(const PCBElement& element) { return JsonText::print(PcbSerializer::serialize(element)); }
    static json::object parsed(std::string_view text) { return JsonText::parse(text).value().as_object(); }
    static ElementPtr readBack(const PCBElement& element) {
        return PcbDeserializer().deserialize(parsed(textOf(element)));
    }
};

} // namespace lumetra::test
