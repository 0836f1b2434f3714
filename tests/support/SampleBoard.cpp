/*
 * Builds the elements layer by layer in coordinates that begin near (0, 0), then shifts and turns
 * each block to its place on the board. `everyKind` puts the lines, pads and texts of one layer
 * together, and `elements` lays out five such blocks, the first loose and the others nested,
 * before it adds the single elements. `load` puts the same list into the store. The places are
 * fixed numbers that depend on one another, so a block that grows or moves can run into its
 * neighbour.
 */
#include "support/SampleBoard.h"

#include "model/elements/Arc.h"
#include "model/elements/Board.h"
#include "model/elements/Circle.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/MeasurementObject.h"
#include "model/elements/Pad.h"
#include "model/elements/Polygon.h"
#include "model/elements/Rectangle.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra::test::SampleBoard {
namespace {

using std::make_shared;

// Goes round the rectangle from the corner at low x and high y: (25, 23) and (31, 27) give (25,
// 27), (31, 27), (31, 23), (25, 23).
CoordList cornersOf(MetricCoord low, MetricCoord high) {
    return {{low.x, high.y}, high, {high.x, low.y}, low};
}

/// Each kind of shape as a square, long, and long and turned within its pad as a library part has it.
ElementList pads(PCBLayer layer) {
    ElementList pads;
    float x = 2;
    for (const ShapeType type : {ShapeType::Rounded, ShapeType::Octagonal, ShapeType::Rectangular}) {
        // Three shapes in three forms, each drilled and as SMD, make 18 pads. The step of 5 is
        // more than the greatest length of 3.2, which keeps neighbours apart.
        for (const auto& [width, turn, drill] :
             {std::tuple{1.8f, 0.0f, 0.8f}, {3.2f, 0.0f, 1.0f}, {3.2f, 90.0f, 0.8f}}) {
            const PositionableBasicShape shape(layer, width, 1.8f, type, turn);
            pads.push_back(make_shared<Pad>(MetricCoord{x, 2}, 0, false, layer, Hole(drill), shape, shape, shape));
            pads.push_back(make_shared<SMDPad>(MetricCoord{x, 7}, 0, layer, shape));
            x += 5;
        }
    }
    return pads;
}

ElementList lines(PCBLayer layer) {
    // Each arc spans 4 in x and 1 in y, so that arcs of one type differ only in place and angle.
    // The angles take both signs, zero and almost zero.
    const auto wire = [](float x, float angle) { return Wire{MetricCoord{x, 15}, MetricCoord{x + 4, 16}, angle}; };
    return {make_shared<Arc>(wire(0, 90), 0.4f, layer),
            make_shared<Arc>(wire(8, -270), 0.4f, layer),
            make_shared<Arc>(wire(15, 0), 0.4f, layer),
            make_shared<Arc>(wire(21, 0.01f), 0.4f, layer),
            make_shared<FilledArc>(wire(27, 180), 0.6f, layer),
            make_shared<FilledArc>(wire(34, -220), 0.6f, layer),
            make_shared<FilledArc>(wire(41, 0), 0.6f, layer),
            make_shared<Track>(CoordList{{0, 23}, {3, 23}, {6, 26}, {6, 28}}, 0.5f, layer),
            make_shared<Circle>(MetricCoord{11, 25}, 2.5f, 0.5f, layer),
            make_shared<Circle>(MetricCoord{16, 25}, 0, 1.2f, layer),
            make_shared<FilledCircle>(MetricCoord{21, 25}, 2, 1, layer),
            make_shared<Rectangle>(cornersOf({25, 23}, {31, 27}), 0.6f, layer),
            make_shared<FilledRectangle>(cornersOf({33, 23}, {37, 28}), 0.8f, layer),
            make_shared<Polygon>(CoordList{{39, 23}, {45, 23}, {45, 28}, {42, 25}, {39, 28}}, 0.8f, layer)};
}

/// About 45 by 35 mm from `origin`, then turned about that.
ElementList everyKind(PCBLayer layer, Texts texts, MetricCoord origin, float angle) {
    ElementList elements = lines(layer);
    // Only copper gets pads: with texts, a copper block has 14 + 18 + 2 = 34 elements.
    if (layer.isCopperBased())
        std::ranges::move(pads(layer), std::back_inserter(elements));
    if (texts == Texts::With) {
        elements.push_back(make_shared<Text>(MetricCoord{0, 31}, 0, 3, "Oß 8%B&g", false, layer));
        elements.push_back(make_shared<Text>(MetricCoord{45, 31}, 0, 3, "Rev A", true, layer));
    }
    // Shift first, then turn: by then the block's own (0, 0) lies on `origin` and stays there. The
    // block at (150, 45), turned by 180 degrees, thus reaches back to about (105, 10).
    for (const ElementPtr& element : elements) {
        element->moveWithOffset(origin);
        element->rotate(origin, angle);
    }
    return elements;
}

/// Every other element lies two groups deep.
ElementPtr nested(const ElementList& elements) {
    const auto outer = make_shared<ElementGroup>();
    const auto inner = make_shared<ElementGroup>();
    // Even indices, beginning with the first element, go into `inner`, which joins `outer` after
    // the odd ones.
    for (size_t i = 0; i < elements.size(); ++i)
        (i % 2 == 0 ? inner : outer)->addElement(elements[i]);
    outer->addElement(inner);
    return outer;
}

} // namespace

ElementList elements(Texts texts) {
    ElementList elements = everyKind(PCBLayer::COPPER_TOP_0, texts, {5, 5}, 0);
    elements.push_back(nested(everyKind(PCBLayer::COPPER_TOP_0, texts, {115, 40}, 30)));
    elements.push_back(nested(everyKind(PCBLayer::COPPER_BOTTOM_0, texts, {92, 5}, 90)));
    elements.push_back(nested(everyKind(PCBLayer::SILKSCREEN_TOP, texts, {5, 45}, 0)));
    elements.push_back(nested(everyKind(PCBLayer::SILKSCREEN_BOTTOM, texts, {150, 45}, 180)));
    // Its centre is more than a metre away, yet it is far from straight.
    elements.push_back(
        make_shared<Arc>(Wire{MetricCoord{5, 94}, MetricCoord{105, 94}, 5}, 0.4f, PCBLayer::COPPER_BOTTOM_0));
    // Lies 1 inside each edge of the board, from (1, 1) to (159, 99).
    elements.push_back(make_shared<Rectangle>(cornersOf({1, 1}, SIZE.minus({1, 1})), 0.3f, PCBLayer::BOARD_OUTLINE));
    elements.push_back(make_shared<MeasurementObject>(MetricCoord{5, 85}, MetricCoord{40, 85}, MetricCoord{5, 88},
                                                      MetricCoord{40, 88}, 1, 0.04f, PCBLayer::INFO));
    return elements;
}

void load(Texts texts) {
    Board::Instance().setSize(SIZE.x, SIZE.y);
    PCBElementsHolder::Instance().AddElements(elements(texts));
}

} // namespace lumetra::test::SampleBoard
