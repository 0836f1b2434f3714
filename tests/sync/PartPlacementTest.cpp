#include "OpenProjectTest.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <cmath>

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

MetricCoord pointIn(const json::value& point) {
    return {point.at("x").to_number<float>(), point.at("y").to_number<float>()};
}

/// The points that place the part: on the board those of its members, its pads, outline and name; on the sheet its
/// own place and the end of the wire that was drawn from its pin.
CoordList anchorsOf(const json::object& states, const json::array& members, const QString& part, bool sheet) {
    CoordList anchors;
    if (sheet) {
        anchors.push_back(pointIn(states.at(part.toStdString()).at("schPosition")));
        for (const auto& [uuid, state] : states) {
            const json::value* route = state.as_object().if_contains("schematicCoordList");
            if (route && route->is_array() && !route->as_array().empty())
                anchors.push_back(pointIn(route->as_array().front()));
        }
        return anchors;
    }
    for (const json::value& member : members) {
        const json::object& state = states.at(member.as_string()).as_object();
        if (const json::value* position = state.if_contains("_position"))
            anchors.push_back(pointIn(*position));
        if (const json::value* points = state.if_contains("coordList"); points && points->is_array()) {
            for (const json::value& point : points->as_array())
                anchors.push_back(pointIn(point));
        }
    }
    return anchors;
}

/// The distance of every anchor from every other, which neither a move nor a turn nor a mirror changes.
std::vector<float> distancesBetween(const CoordList& anchors) {
    std::vector<float> distances;
    for (size_t i = 0; i < anchors.size(); ++i) {
        for (size_t j = i + 1; j < anchors.size(); ++j)
            distances.push_back(std::hypot(anchors[i].x - anchors[j].x, anchors[i].y - anchors[j].y));
    }
    return distances;
}

struct Devices {
    ClientProcess& ada;
    ClientProcess& bob;
    FaultProxy& proxy;
    QString part;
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
    {"TwoMovesOnTheSheet", true,
     [](Devices& on) {
         on.ada.call("transform", move(on.part, 5, 0, true));
         on.ada.waitUntilSent();
         on.bob.call("transform", move(on.part, 0, 5, true));
         on.bob.waitUntilSent();
     }},
};

/// Ada and Bob edit R1, a footprint of two pads with their outline and name, whose symbol on the sheet has a wire to
/// R2. However their edits cross, both end with the board of a fresh load, and on it R1 is whole.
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
    const QString part = toQString(ada.call("placePart", json::array{"R1", json::array{0, 0}}).as_string());
    ada.call("placePart", json::array{"R2", json::array{0, 20}});
    ada.call("wire", json::array{json::array{5, 0}, json::array{10, 10}, json::array{5, 20}});
    ada.waitUntilSent();
    bob.beat();
    const json::array members = ada.call("parts").at(part.toStdString()).as_array();
    ASSERT_EQ(members.size(), 4);
    const CoordList placed = anchorsOf(ada.call("states").as_object(), members, part, interleaving.onSheet);
    ASSERT_EQ(placed.size(), interleaving.onSheet ? 2 : 8) << "the wire leaves from R1's pin";
    const std::vector<float> distances = distancesBetween(placed);

    Devices devices{ada, bob, proxy, part};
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
}

INSTANTIATE_TEST_SUITE_P(Interleavings, PartPlacement, testing::ValuesIn(INTERLEAVINGS),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace lumetra::test
