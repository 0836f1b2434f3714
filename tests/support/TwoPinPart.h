#pragma once

#include "model/elements/ElementGroup.h"
#include "model/elements/Pad.h"

namespace lumetra::test {

/// A part as the library gives it, outside the store: a box of 5 by 2 mm, with pins 5 mm to the left and to the right
/// of `sheetPosition` and a pad for each.
inline std::shared_ptr<ElementGroup> twoPinPart(const QString& name = "R", MetricCoord sheetPosition = {}) {
    constexpr float width = 0.05f;
    auto part = std::make_shared<ElementGroup>();
    part->schName = name;
    part->schPosition = sheetPosition;
    part->schSymbol = Symbol(2, {Pin(0, "", {-5, 0}, 2.5f, width, 0), Pin(1, "", {5, 0}, 2.5f, width, 180)},
                             {{{-2.5f, 1}, {2.5f, 1}, width},
                              {{2.5f, 1}, {2.5f, -1}, width},
                              {{2.5f, -1}, {-2.5f, -1}, width},
                              {{-2.5f, -1}, {-2.5f, 1}, width}},
                             ContainerRectangle(-5, 5, -1, 1));
    for (const Pin& pin : part->schSymbol->pins) {
        const auto pad = Pad::createFromPrototype();
        pad->position = pin.position();
        pad->pin = pin;
        part->addElement(pad);
    }
    return part;
}

} // namespace lumetra::test
