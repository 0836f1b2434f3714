#pragma once

#include "model/elements/Board.h"
#include "model/elements/Pad.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"

/// The board that the benchmarks measure: tracks on both sides, pads and SMD pads in turn, on a lattice.
namespace lumetra::ReferenceBoard {

inline constexpr float WIDTH = 200;
inline constexpr float HEIGHT = 160;
inline constexpr int ELEMENT_COUNT = 10'000;
inline constexpr int COLUMNS = 125;

/// A point on that element and on no other.
inline MetricCoord centerOf(int index) {
    const int row = index / COLUMNS;
    return {2.5f + float(index % COLUMNS) * 1.56f, 2.5f + float(row) * 1.95f};
}

inline ElementPtr makeElement(int index) {
    const MetricCoord center = centerOf(index);
    if (index % 4 < 2) {
        return std::make_shared<Track>(CoordList{center.add({-0.5f, 0}), center, center.add({0.5f, 0.5f})}, 0.25f,
                                       index % 4 == 0 ? PCBLayer::COPPER_BOTTOM_0 : PCBLayer::COPPER_TOP_0);
    }
    if (index % 4 == 2) {
        const PositionableBasicShape copper(PCBLayer::COPPER_BOTTOM_0, 1.2f, 1.2f, ShapeType::Rounded);
        return std::make_shared<Pad>(center, 0, false, copper.layer, Hole(0.6f), copper, copper, copper);
    }
    const PositionableBasicShape copper(PCBLayer::COPPER_TOP_0, 1, 0.6f, ShapeType::Rectangular);
    return std::make_shared<SMDPad>(center, 0, copper.layer, copper);
}

/// New elements, in no store.
inline ElementList makeElements(int count = ELEMENT_COUNT) {
    ElementList elements;
    for (int index = 0; index < count; ++index)
        elements.push_back(makeElement(index));
    return elements;
}

/// Gives the board its size and adds the elements to the store, which records no snippets.
inline ElementList load(int count = ELEMENT_COUNT) {
    ElementList elements = makeElements(count);
    Board::Instance().setSize(WIDTH, HEIGHT);
    PCBElementsHolder::Instance().AddElements(elements);
    return elements;
}

} // namespace lumetra::ReferenceBoard
