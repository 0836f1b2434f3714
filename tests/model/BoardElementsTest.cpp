/*
 * Checks hit testing, SVG, copying and editing of pads, tracks and groups. Pads, Tracks and Groups
 * are aliases of one fixture, ModelTest, so they share its helpers, store, layers and settings and
 * differ in the reported names. A typical test builds elements, passes them to add when the store
 * has to know them, changes them, and compares coordinates, object identity or text.
 */
#include "ModelTest.h"
#include "base/PcbEnumParser.h"
#include "model/elements/ListExtensions.h"
#include "model/elements/NotImplementedError.h"
#include "model/elements/PadCopper.h"
#include "model/elements/SMDPad.h"
#include "model/svg/ExporterConfig.h"

namespace lumetra::test {
namespace {

using testing::ElementsAre;

using Pads = ModelTest;
using Tracks = ModelTest;
using Groups = ModelTest;

// The angle is split, a third to the copper and two thirds to the pad, so 90 has to add up from 30
// and 60. The 2 by 1 shape then stands upright, 0.5 to each side and 1 up and down. A point
// exactly on the edge, like (0.5, 0) on the circle, is outside.
TEST_F(Pads, AreHitWithinTheirShape) {
    const struct {
        ShapeType shape;
        float width, rotation;
        MetricCoord inside, outside;
    } cases[] = {{ShapeType::Rounded, 1, 0, {0.49f, 0}, {0.5f, 0}},
                 {ShapeType::Rounded, 2, 90, {0, 0.99f}, {0.45f, 0.95f}},
                 {ShapeType::Rectangular, 2, 90, {0.45f, 0.95f}, {0.9f, 0}},
                 {ShapeType::Octagonal, 1, 0, {0.45f, 0}, {0.45f, 0.45f}}};
    for (const auto& [shape, width, rotation, inside, outside] : cases) {
        const PositionableBasicShape copper({}, width, 1, shape, rotation / 3);
        const SMDPad pad({}, rotation * 2 / 3, PCBLayer::COPPER_TOP_0, copper);
        EXPECT_TRUE(pad.contains(inside)) << int(shape);
        EXPECT_FALSE(pad.contains(outside)) << int(shape);
        EXPECT_THAT(pad.containerRectangle(), Spans(-0.5, 0.5, -width / 2, width / 2));
    }
}

TEST_F(Pads, OnAHiddenLayerAreHitOnlyAtTheHole) {
    const auto pad = add(padAt({}));
    add(SMDPad::createFromPrototype());
    EXPECT_THAT(store.getElementsAt({0.9f, 0}), ElementsAre(pad));

    // Its copper is on both sides of the board.
    layers.setVisible(pad->layer, false);
    EXPECT_THAT(store.getElementsAt({0.9f, 0}), ElementsAre(pad));
    layers.setVisible(PCBLayer::COPPER_TOP_0, false);
    EXPECT_THAT(store.getElementsAt({0.9f, 0}), ElementsAre());
    // Both copper sides are hidden now, so this hits the hole of radius 0.3. The 0.8 wide SMD pad
    // also covers the point, but has no hole.
    EXPECT_THAT(store.getElementsAt({0.2f, 0}), ElementsAre(pad));
}

TEST_F(Pads, GoThroughEveryCopperLayerOfABoardWithTwoOrMore) {
    Pad pad({}, 0, false, PCBLayer::COPPER_TOP_0, Hole(1), {PCBLayer::COPPER_TOP_0, 2, 2, ShapeType::Rectangular},
            {PCBLayer::COPPER_TOP_0, 2, 2, ShapeType::Octagonal}, {PCBLayer::COPPER_TOP_0, 2, 2, ShapeType::Rounded});
    // Pointers are compared, so padCopperOn has to return the same shape object that padCopper
    // lists for that layer.
    const auto carried = [&](int level) {
        QStringList layers;
        for (const PadCopper& copper : padCopper(pad, {level})) {
            EXPECT_EQ(padCopperOn(pad, copper.layer, {level}), copper.shape);
            EXPECT_EQ(copper.onLayer().layer, copper.layer);
            layers << QString::number(copper.layer.number()) + ":" + PcbEnumParser::nameOf(copper.shape->shape);
        }
        return layers.join(' ').toStdString();
    };
    // Level 0 has one copper layer, level 1 two and level 2 four. From two layers on, the first
    // shape is on the top (400), the second on the bottom (600) and the middle one between.
    EXPECT_EQ(carried(0), "400:Rectangular");
    EXPECT_EQ(carried(1), "600:Rounded 400:Rectangular");
    EXPECT_EQ(carried(2), "600:Rounded 599:Octagonal 401:Octagonal 400:Rectangular");
    EXPECT_EQ(padCopperOn(pad, PCBLayer::COPPER_TOP_1, {1}), nullptr);

    // On a single layer the first shape follows the pad to the bottom; with two layers it stays on
    // the top.
    pad.setLayer(PCBLayer::COPPER_BOTTOM_0);
    EXPECT_EQ(carried(0), "600:Rectangular");
    EXPECT_EQ(carried(1), "600:Rounded 400:Rectangular");
    EXPECT_EQ(padCopperOn(pad, PCBLayer::COPPER_TOP_0, {0}), nullptr);
    // Only a pad on copper is plated through.
    pad.setLayer(PCBLayer::SILKSCREEN_TOP);
    EXPECT_EQ(carried(2), "340:Rectangular");
}

TEST_F(Pads, TurnAndMirrorWithTheirShapes) {
    const auto pad = padAt({2, 0});
    pad->shape1.offset = {1, 2};
    pad->shape1.rotationOffset = 90;

    pad->rotate({}, -90);
    EXPECT_THAT(pad->position, IsAt(0, -2));
    EXPECT_EQ(pad->rotation, 270);
    // Mirroring at y = 1 takes -2 to 2 * 1 + 2 = 4 and negates both angles, so 270 becomes 90 and
    // 90 becomes 270.
    pad->mirrorVertical({0, 1});
    EXPECT_THAT(pad->position, IsAt(0, 4));
    EXPECT_EQ(std::pair(pad->rotation, pad->shape1.rotationOffset), std::pair(90.0f, 270.0f));
    pad->mirrorHorizontal({1, 0});
    EXPECT_THAT(pad->position, IsAt(2, 4));
    // The offset is in the pad's own frame, so the turn left it alone and each mirroring negated
    // one coordinate.
    EXPECT_THAT(pad->shape1.offset, IsAt(-1, -2));
}

TEST_F(Pads, AreExportedAsTheScreenShowsThem) {
    ExporterConfig config{.activeLayers = {PCBLayer::COPPER_BOTTOM_0, PCBLayer::DRILLING}};
    const auto pad = padAt({});
    const auto smd = SMDPad::createFromPrototype();
    const QString copper = R"svg(<rect x="9" y="19.5" width="2" height="1" style="fill:#000000" )svg"
                           R"svg(transform=" rotate(0, 10, 20)" rx="0.5" ry="2"/>)svg";
    // The top copper is not exported.
    EXPECT_EQ(pad->toSvg({10, 20}, config), copper + "\n\n");
    EXPECT_EQ(pad->holeToSvg({10, 20}, config), R"(<circle cx="10" cy="20" r="0.3" style="fill:#FFFFFF"/>)");
    EXPECT_EQ(smd->toSvg({10, 20}, config), R"svg(<rect x="9.6" y="19.365" width="0.8" height="1.27" )svg"
                                            R"svg(style="fill:#000000" transform=" rotate(0, 10, 20)" />)svg");
    EXPECT_EQ(smd->toSvg({}, {}), "");

    config.inverted = true;
    smd->shape = pad->shape1 = PositionableBasicShape(pad->layer, 3, 6, ShapeType::Rounded, 90);
    const QString turned = R"svg(<rect x="-1.5" y="-3" width="3" height="6" style="fill:#FFFFFF" )svg"
                           R"svg(transform=" rotate(90, 0, 0)" rx="6" ry="1.5"/>)svg";
    EXPECT_EQ(smd->toSvg({}, config), turned);
    // The bottom copper has the second shape.
    pad->shape2 = pad->shape1;
    EXPECT_EQ(pad->toSvg({}, config).section('\n', 0, 0), turned);
}

TEST_F(Pads, CopiesKeepThePartsDescriptionButNoConnections) {
    const auto pad = padAt({});
    pad->pin = Pin(1);
    pad->schSymbol = Symbol(1, {*pad->pin}, {}, {});
    pad->schMirrored = true;
    pad->schPackaging = "TO-92";
    pad->schManufacturer = "Maker";
    // Taken before the connection and selection are added, because the copy must match the pad
    // without them. CreateCopy(false) keeps the uuid, or the texts would differ.
    const std::string unconnected = textOf(*pad);
    pad->addUuidToConnectedUnique("other");
    pad->setConnectionSelected(true);
    EXPECT_EQ(textOf(*pad->CreateCopy(false)), unconnected);

    const auto copy = pad->CreateCopy(true);
    EXPECT_FALSE(copy->equalsByUUID(pad.get()));
    EXPECT_NE(copy->pin->uuid, pad->pin->uuid);
    EXPECT_EQ(copy->pin->uuid, copy->schSymbol->pins[0].uuid);

    // The clone has the pad's uuid but is another object, so comparing pointers shows that common
    // elements are returned from the second list.
    const ElementList others{padAt({}), pad->clone()};
    EXPECT_THAT(ListExtensions::FindCommonElementsByUuid(ElementList{pad, copy}, others), ElementsAre(others[1]));
    EXPECT_THAT(ListExtensions::RemoveCommonElementsByUuid(ElementList{pad, copy}, others), ElementsAre(copy));
}

TEST_F(Tracks, CoverHalfTheirWidthToEachSide) {
    const auto track = trackThrough({{0, 0}, {10, 0}}, 0.8f);
    EXPECT_TRUE(track->contains({5, 0.39f}));
    EXPECT_FALSE(track->contains({5, 0.4f}));
    EXPECT_FALSE(trackThrough({{0, 0}})->contains({}));
    EXPECT_THAT(track->containerRectangle(), Spans(-0.4, 10.4, -0.4, 0.4));
    EXPECT_EQ(track->toSvg({1, 2}, {.activeLayers = {track->layer}}),
              R"(<polyline points=" 1,2  11,2 " style="fill:none; stroke:#000000; stroke-width:0.8" )"
              R"(stroke-linecap="round" stroke-linejoin="round"/>)");
    EXPECT_EQ(track->getPinIndexForConnectableOnUI(*padAt({10.3f, 0.3f})), 2);
}

TEST_F(Tracks, GetANewPointWhereTheMiddleOfASegmentIsDragged) {
    const auto track = trackThrough({{0, 0}, {10, 0}, {10, 10}});
    // Asking near a segment's middle changes the track: (5, 0.2) inserts (5, 0) and returns its
    // index 1. Near an existing point the index of that point comes back and nothing is added.
    EXPECT_EQ(track->getBreakPointAtCoord({0.3f, 0}), 0);
    EXPECT_EQ(track->getBreakPointAtCoord({3, 3}), std::nullopt);
    EXPECT_EQ(track->getBreakPointAtCoord({5, 0.2f}), 1);
    // The track has four points by now, so -1 and 4 are out of range and must change nothing.
    for (const int index : {-1, 1, 4})
        track->modifyBreakPointWithOffset(index, {1, 1});
    EXPECT_THAT(track->coordList, HasPoints({{0, 0}, {6, 1}, {10, 0}, {10, 10}}));
}

TEST_F(Tracks, SimplifyingKeepsCornersAndSpikes) {
    // Rows start with three points, so keeping 3 means no change. In the last row (10, 0) is on
    // the line but the track turns back there, and dropping it would shorten the track.
    const std::pair<CoordList, size_t> cases[] = {{{{0, 0}, {5, 0}, {10, 0}}, 2},
                                                  {{{0, 0}, {0, 0}, {10, 0}}, 2},
                                                  {{{0, 0}, {10, 0}, {10, 10}}, 3},
                                                  {{{0, 0}, {10, 0}, {5, 0}}, 3}};
    for (const auto& [points, kept] : cases) {
        const auto track = trackThrough(points);
        EXPECT_EQ(track->simplify(), kept != 3);
        EXPECT_EQ(track->coordList.size(), kept);
        EXPECT_EQ(track->coordList.back(), points.back());
    }
}

TEST_F(Groups, SnapByTheirFirstPadAndKeepTheirShape) {
    settings.setRasterSize(1);
    // The pad sets the offset although the track comes first: (5.1, 4.8) snaps to (5, 5), so both
    // members move by (-0.1, 0.2).
    const auto track = trackThrough({{0.4f, 0.4f}, {2.5f, 0.4f}});
    const auto group = groupOf({track, padAt({5.1f, 4.8f})});
    group->snapToGrid();
    EXPECT_THAT(track->coordList, HasPoints({{0.3f, 0.6f}, {2.4f, 0.6f}}));
    EXPECT_THAT(group->containerRectangle(), Spans(-0.2, 6, 0.1, 5.5));
    EXPECT_THROW(group->rotate({}, 90), NotImplementedError);
}

TEST_F(Groups, TakeTheirMembersFromTheStoreAndGiveThemBack) {
    const auto pad = add(padAt({}));
    const auto track = add(trackThrough({}));
    const auto inner = groupOf({pad, padAt({9, 9})});
    const auto outer = add(groupOf({inner, track}));
    // The outer group already contains the inner one, so this would close a ring; outer has to
    // stay in the design.
    inner->addElement(outer);
    EXPECT_THAT(design(), ElementsAre(outer));
    EXPECT_EQ(outer->GetPadAtCoord({}), pad);

    // The successor has the replaced pad's uuid. The call on the outer group has to reach into the
    // inner one.
    const auto successor = pad->CreateCopy(false);
    EXPECT_TRUE(outer->replaceElement(*pad, successor));
    EXPECT_EQ(inner->elements().back(), successor);

    outer->explode();
    EXPECT_THAT(design(), ElementsAre(inner, track));
    EXPECT_EQ(store.FindElementByUuid(pad->uuid), successor);
    EXPECT_FALSE(store.FindElementByUuid(outer->uuid));

    // The group is handed its own member list, which must not double the members, and the design
    // gives them up again.
    outer->addAllElements(outer->elements());
    EXPECT_THAT(outer->elements(), ElementsAre(inner, track));
    EXPECT_THAT(design(), ElementsAre());
}

TEST_F(Groups, ACopyHasPinsAndLinksOfItsOwnAndIsTheSameOnEveryClient) {
    const auto part = add(partAt({}));
    // One end names the part and a pin number, the other the pad itself; in the copy both must
    // lead to the copied part.
    const auto track = wire({1, *part}, PinSelectionHolder(*part->elements()[1]->as<Pad>()));
    const auto source = add(groupOf({part, track}));

    const auto copy = source->CreateCopyOfGroup({}, true);
    const auto copiedPart = elementCast<ElementGroup>(copy->elements()[0]);
    const auto copiedTrack = elementCast<Track>(copy->elements()[1]);
    EXPECT_EQ(copiedTrack->connectedPin1->macroElement(), copiedPart);
    EXPECT_EQ(copiedTrack->connectedPin1->findConnectable(), copiedPart->elements()[0]);
    EXPECT_EQ(copiedTrack->connectedPin2->findConnectable(), copiedPart->elements()[1]);
    EXPECT_EQ(track->connectedPin1->findConnectable(), part->elements()[0]);
    ASSERT_EQ(copy->mapping.size(), 4u);
    EXPECT_EQ(copy->mapping[2], std::pair(part->uuid, copiedPart->uuid));

    // With the mapping given, the uuids recorded in it are used instead of new ones, so a client
    // replaying the copy gets equal elements.
    const auto replayed = source->CreateCopyOfGroup(copy->mapping);
    EXPECT_EQ(textOf(*replayed->elements()[0]), textOf(*copiedPart));
    EXPECT_TRUE(std::ranges::equal(replayed->getAllContaining(), copy->getAllContaining(),
                                   [](const auto& a, const auto& b) { return textOf(*a) == textOf(*b); }));
}

} // namespace
} // namespace lumetra::test
