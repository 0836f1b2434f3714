#include "OpenProjectTest.h"
#include "export/excellon/ExcellonProcessor.h"
#include "export/gerber/GerberProcessor.h"
#include "export/svg/SVGGenerator.h"
#include "model/elements/Board.h"
#include "model/store/PCBElementsHolder.h"
#include "support/Picture.h"
#include "support/PlacingPoints.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace lumetra::test {
namespace {

using Order = json::object;

/// One grid step, as a user moves a part.
constexpr float STEP = 2.54f;

Order move(const QString& part, float x, float y, bool sheet = false) {
    return {{"part", toJsonString(part)}, {"do", "move"}, {"by", json::array{x, y}}, {"sheet", sheet}};
}

Order turn(const QString& part) {
    return {{"part", toJsonString(part)}, {"do", "rotate"}, {"by", 90}, {"sheet", false}};
}

Order mirror(const QString& part) {
    return {{"part", toJsonString(part)}, {"do", "mirror"}, {"by", nullptr}, {"sheet", false}};
}

MetricCoord pointOf(const json::value& point) {
    return {point.at("x").to_number<float>(), point.at("y").to_number<float>()};
}

/// The centres of a pad's copper and hole: its place and their offsets from it.
void addShapeCentres(const json::object& state, CoordList& anchors) {
    const json::value* position = state.if_contains("_position");
    for (const auto& [key, value] : state) {
        const json::object* shape = value.if_object();
        if (position && shape && shape->contains("_offset"))
            anchors.push_back(pointOf(*position).add(pointOf(shape->at("_offset"))));
    }
}

/// The points that place the part: on the board those of its members, its pads with their shapes, outline and name;
/// on the sheet its own place and the end of the wire that was drawn from its pin.
CoordList anchorsOf(const json::object& states, const json::array& members, const QString& part, bool sheet) {
    if (!sheet) {
        CoordList anchors;
        for (const json::value& member : members) {
            const json::object& state = states.at(member.as_string()).as_object();
            std::ranges::copy(placingPoints(state, false), std::back_inserter(anchors));
            addShapeCentres(state, anchors);
        }
        return anchors;
    }
    CoordList anchors = placingPoints(states.at(part.toStdString()).as_object(), true);
    for (const auto& [uuid, state] : states) {
        const json::value* route = state.as_object().if_contains("schematicCoordList");
        if (route && route->is_array() && !route->as_array().empty())
            anchors.push_back(placingPoints(state.as_object(), true).front());
    }
    return anchors;
}

Order restyle(const QString& line, const char* what, json::value value) {
    return {{"element", toJsonString(line)}, {what, std::move(value)}};
}

struct Devices {
    ClientProcess& ada;
    ClientProcess& bob;
    FaultProxy& proxy;
    QString part;
    /// The part's silkscreen outline.
    QString outline;

    json::value outlineAt(ClientProcess& device, std::string_view key) {
        device.beat();
        return device.call("states").at(outline.toStdString()).at(key);
    }
};

struct Interleaving {
    const char* name;
    bool onSheet;
    std::function<void(Devices&)> play;
};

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
         on.bob.waitUntilSent();
         ASSERT_TRUE(waitUntil([&] { return on.proxy.heldCount() == 1; }));
         on.proxy.release();
         on.ada.waitUntilSent();
     }},
    {"TwoMovesOneAfterTheOther", false,
     [](Devices& on) {
         on.ada.call("transform", move(on.part, STEP, 0));
         on.ada.waitUntilSent();
         on.bob.call("transform", move(on.part, 0, -STEP));
         on.bob.waitUntilSent();
     }},
    {"TheFirstUndoesAndRedoesAfterTheSecondMoved", false,
     [](Devices& on) {
         on.ada.call("transform", move(on.part, STEP, 0));
         on.ada.waitUntilSent();
         on.bob.beat();
         on.bob.call("transform", move(on.part, 0, -STEP));
         on.bob.waitUntilSent();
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
         on.ada.call("restyle", restyle(on.outline, "width", 0.4));
         on.bob.call("transform", move(on.part, 0, -STEP));
         on.bob.waitUntilSent();
         ASSERT_TRUE(waitUntil([&] { return on.proxy.heldCount() == 1; }));
         on.proxy.release();
         on.ada.waitUntilSent();
         EXPECT_FLOAT_EQ(on.outlineAt(on.bob, "width").to_number<float>(), 0.4f);
     }},
    {"ALayerChangeAfterAMoveThatItHadNotSeen", false,
     [](Devices& on) {
         on.bob.call("transform", move(on.part, STEP, 0));
         on.bob.waitUntilSent();
         on.ada.call("restyle", restyle(on.outline, "layer", PCBLayer::SILKSCREEN_BOTTOM.number()));
         on.ada.waitUntilSent();
         EXPECT_EQ(on.outlineAt(on.bob, "layer").at("number").to_number<int>(), PCBLayer::SILKSCREEN_BOTTOM.number());
     }},
    {"TwoMovesOnTheSheet", true,
     [](Devices& on) {
         on.ada.call("transform", move(on.part, 5, 0, true));
         on.ada.waitUntilSent();
         on.bob.call("transform", move(on.part, 0, 5, true));
         on.bob.waitUntilSent();
     }},
};

/// Ada and Bob edit R1, a footprint of two pads (one with its copper off its centre) with their outline and name, whose
/// symbol on the sheet has a wire to R2. However their edits cross, both end with the board of a fresh load, and on it
/// R1 is whole.
class PartPlacement : public OpenProjectTest, public testing::WithParamInterface<Interleaving> {
protected:
    void SetUp() override {
        OpenProjectTest::SetUp();
        shareProject(project, registerAccount("Bob"), AccessControll::EDITOR);
        ada.emplace(proxy.url(), "Ada", project.uuid, ClientProcess::Options{.program = "gesture-client"});
        bob.emplace(proxy.url(), "Bob", project.uuid, ClientProcess::Options{.program = "gesture-client"});
    }

    std::optional<ClientProcess> ada;
    std::optional<ClientProcess> bob;
};

TEST_P(PartPlacement, BothDevicesEndWithTheWholePart) {
    const Interleaving& interleaving = GetParam();
    ClientProcess& ada = *this->ada;
    ClientProcess& bob = *this->bob;
    const QString part = toQString(ada.call("placePart", json::array{"R1", json::array{20, 20}}).as_string());
    ada.call("placePart", json::array{"R2", json::array{20, 40}});
    ada.call("wire", json::array{json::array{25, 20}, json::array{30, 30}, json::array{25, 40}});
    ada.waitUntilSent();
    bob.beat();
    const json::array members = ada.call("parts").at(part.toStdString()).as_array();
    ASSERT_EQ(members.size(), 4);
    const json::object states = ada.call("states").as_object();
    const CoordList placed = anchorsOf(states, members, part, interleaving.onSheet);
    ASSERT_EQ(placed.size(), interleaving.onSheet ? 2 : 16) << "the wire leaves from R1's pin";
    const std::vector<float> distances = distancesBetween(placed);

    const auto outline = std::ranges::find_if(members, [&](const json::value& member) {
        return states.at(member.as_string()).as_object().contains("coordList");
    });
    ASSERT_NE(outline, members.end());
    Devices devices{ada, bob, proxy, part, toQString(outline->as_string())};
    ASSERT_NO_FATAL_FAILURE(interleaving.play(devices));

    const QString fresh = freshLoad();
    for (ClientProcess* device : {&ada, &bob}) {
        SCOPED_TRACE(device == &ada ? "Ada" : "Bob");
        device->beat();
        EXPECT_EQ(device->board(), fresh);
        const CoordList anchors = anchorsOf(device->call("states").as_object(), members, part, interleaving.onSheet);
        EXPECT_NE(anchors, placed) << "the part was moved";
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
    EXPECT_TRUE(
        Picture::ofGerber(copper, {store.board().width, store.board().height}).agreesWith(Picture::ofSvg(drawing)));
}

INSTANTIATE_TEST_SUITE_P(Interleavings, PartPlacement, testing::ValuesIn(INTERLEAVINGS),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace lumetra::test
