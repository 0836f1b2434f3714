/*
 * Plays edits of one part that cross between two client processes, and checks that everyone ends
 * with the same board and the part in one piece. Each row of the table is a script that returns
 * once its edits have reached the server. The test then compares both devices with a fresh load
 * and measures the distances between the part's points, which a move, a turn or a mirroring of the
 * whole part leaves alike. Last, it pulls the result into its own client and compares the exported
 * copper with the drawing.
 */
#include "PartOnTwoDevices.h"
#include "export/excellon/ExcellonProcessor.h"
#include "export/gerber/GerberProcessor.h"
#include "export/svg/SVGGenerator.h"
#include "model/elements/Board.h"
#include "model/store/PCBElementsHolder.h"
#include "support/Picture.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace lumetra::test {
namespace {

// Hands a script what it needs of the fixture. The devices and the proxy are references, so this
// must not outlive the test.
struct Devices {
    ClientProcess& ada;
    ClientProcess& bob;
    FaultProxy& proxy;
    QString part;
    /// The part's silkscreen outline.
    QString outline;

    json::value outlineAt(ClientProcess& device, std::string_view key) {
        // Pulls first, so that the state includes what the other device has sent.
        device.beat();
        return device.call("states").at(outline.toStdString()).at(key);
    }
};

struct Interleaving {
    const char* name;
    // Chooses the points to be compared: those on the sheet or those on the board.
    bool onSheet;
    std::function<void(Devices&)> play;
};

// GoogleTest calls this to show a parameter, and would otherwise print the struct's bytes.
void PrintTo(const Interleaving& interleaving, std::ostream* out) {
    *out << interleaving.name;
}

const Interleaving INTERLEAVINGS[] = {
    {"TwoMovesAtOnce", false,
     [](Devices& on) {
         // Ada's move reaches the server only after Bob's.
         on.proxy.inject(Fault::HoldRequest, ApiPaths::PUSH_ACTION, 1);
         on.ada.call("transform", move(on.part, STEP, 0));
         on.bob.call("transform", move(on.part, 0, -STEP));
         // Only one push is held, so Bob's gets through and is stored first.
         on.bob.waitUntilSent();
         ASSERT_TRUE(waitUntil([&] { return on.proxy.heldCount() == 1; }));
         on.proxy.release();
         on.ada.waitUntilSent();
     }},
    {"TwoMovesOneAfterTheOther", false,
     [](Devices& on) {
         on.ada.call("transform", move(on.part, STEP, 0));
         on.ada.waitUntilSent();
         // Bob is not told to pull before his move, so the script does not rely on his having seen
         // Ada's.
         on.bob.call("transform", move(on.part, 0, -STEP));
         on.bob.waitUntilSent();
     }},
    {"TheFirstUndoesAndRedoesAfterTheSecondMoved", false,
     [](Devices& on) {
         on.ada.call("transform", move(on.part, STEP, 0));
         on.ada.waitUntilSent();
         // Here Bob does pull, so his move starts from where Ada's left the part.
         on.bob.beat();
         on.bob.call("transform", move(on.part, 0, -STEP));
         on.bob.waitUntilSent();
         // Ada has Bob's move before she undoes her own, so her undo and redo act on a part that
         // has moved since.
         on.ada.beat();
         ASSERT_TRUE(on.ada.call("undo").as_bool());
         ASSERT_TRUE(on.ada.call("redo").as_bool());
         on.ada.waitUntilSent();
     }},
    {"ATurnAgainstAMove", false,
     [](Devices& on) {
         on.ada.call("transform", turn(on.part));
         on.ada.waitUntilSent();
         on.bob.call("transform", move(on.part, STEP, 0));
         on.bob.waitUntilSent();
     }},
    {"AMirrorAgainstAMove", false,
     [](Devices& on) {
         on.ada.call("transform", mirror(on.part));
         on.ada.waitUntilSent();
         on.bob.call("transform", move(on.part, 0, -STEP));
         on.bob.waitUntilSent();
     }},
    // A change that moves nothing lands last and must not put the outline back where it lay before the move.
    {"AWidthChangeAtOnceWithAMove", false,
     [](Devices& on) {
         on.proxy.inject(Fault::HoldRequest, ApiPaths::PUSH_ACTION, 1);
         // The width change is stored after Bob's move, though it was made without knowledge of
         // it.
         on.ada.call("restyle", restyle(on.outline, "width", 0.4));
         on.bob.call("transform", move(on.part, 0, -STEP));
         on.bob.waitUntilSent();
         ASSERT_TRUE(waitUntil([&] { return on.proxy.heldCount() == 1; }));
         on.proxy.release();
         on.ada.waitUntilSent();
         // Bob has to get the new width as well: keeping the move must not cost the other edit.
         EXPECT_FLOAT_EQ(on.outlineAt(on.bob, "width").to_number<float>(), 0.4f);
     }},
    {"ALayerChangeAfterAMoveThatItHadNotSeen", false,
     [](Devices& on) {
         on.bob.call("transform", move(on.part, STEP, 0));
         on.bob.waitUntilSent();
         // Ada has not been told to pull, so her change may still carry the place from before
         // Bob's move.
         on.ada.call("restyle", restyle(on.outline, "layer", PCBLayer::SILKSCREEN_BOTTOM.number()));
         on.ada.waitUntilSent();
         EXPECT_EQ(on.outlineAt(on.bob, "layer").at("number").to_number<int>(), PCBLayer::SILKSCREEN_BOTTOM.number());
     }},
    {"TwoMovesOnTheSheet", true,
     [](Devices& on) {
         // On the sheet the wire's end has to follow the part, or the distance between the two
         // points changes.
         on.ada.call("transform", move(on.part, 5, 0, true));
         on.ada.waitUntilSent();
         on.bob.call("transform", move(on.part, 0, 5, true));
         on.bob.waitUntilSent();
     }},
};

/// Ada and Bob edit R1. However their edits cross, both end with the board of a fresh load, and on it R1 is whole.
class PartPlacement : public PartOnTwoDevices, public testing::WithParamInterface<Interleaving> {};

TEST_P(PartPlacement, BothDevicesEndWithTheWholePart) {
    const Interleaving& interleaving = GetParam();
    ClientProcess& ada = *this->ada;
    ClientProcess& bob = *this->bob;
    // Taken from the state before the script runs, as the measure of a whole part.
    const CoordList placed = anchorsOf(this->placed, members, part, interleaving.onSheet);
    const std::vector<float> distances = distancesBetween(placed);
    Devices devices{ada, bob, proxy, part, outline};
    // A failed ASSERT in a script leaves only the script, so this stops the test as well.
    ASSERT_NO_FATAL_FAILURE(interleaving.play(devices));

    const QString fresh = freshLoad();
    for (ClientProcess* device : {&ada, &bob}) {
        SCOPED_TRACE(device == &ada ? "Ada" : "Bob");
        // The last push may have come from the other device, so each one pulls before it is
        // compared.
        device->beat();
        EXPECT_EQ(device->board(), fresh);
        const CoordList anchors = anchorsOn(*device, interleaving.onSheet);
        // Guards against a script that changes nothing, for which all other checks would pass.
        EXPECT_NE(anchors, placed) << "the part was moved";
        // Compared pair by pair, within 0.001. A pad left behind by one step of 2.54 would change
        // its distances to the others by far more.
        EXPECT_THAT(distancesBetween(anchors), testing::Pointwise(testing::FloatNear(1e-3f), distances));
    }

    // The copper that a factory gets is that of the board as it opens.
    client.pull();
    EXPECT_EQ(describeBoard(), fresh);
    const PCBElementsHolder& store = client.model.store;
    const GerberExporterConfigPackage config{
        .gerberSettings = GerberSettingsBuilder().setFormat(CoordinateConfig::WRITTEN_FORMAT).build()};
    ExcellonProcessor drills(config.gerberSettings, store.board());
    const PCBLayer top = PCBLayer::COPPER_TOP_0;
    const QByteArray copper = GerberProcessor::getCopperLayer(
        {store.elementList(), {top}, {store.board().complexityLevelId}}, store.board(), top, config, drills);
    const QString drawing = SVGGenerator(store.elementList(), store.board()).generate({.activeLayers = {top}});
    // Both outputs are turned into pictures, as their texts have nothing in common that could be
    // compared. The Gerber one needs the board's size to lie on the same area.
    EXPECT_TRUE(
        Picture::ofGerber(copper, {store.board().width, store.board().height}).agreesWith(Picture::ofSvg(drawing)));
}

// Row names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Interleavings, PartPlacement, testing::ValuesIn(INTERLEAVINGS),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace lumetra::test
