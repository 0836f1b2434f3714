#include "PartOnTwoDevices.h"

#include <gmock/gmock.h>

namespace lumetra::test {
namespace {

struct Parties {
    ClientProcess& ada;
    ClientProcess& bob;
    /// R1 and R2.
    const QString& first;
    const QString& second;
};

/// Ada and Bob edit R1, R2 and the wire between them, each before or after seeing what the other did.
struct Interleaving {
    const char* name;
    std::function<void(Parties&)> play;
    /// What each of them did that the final board keeps.
    std::function<void(const json::object& states, const Parties&)> expectKept;
};

void PrintTo(const Interleaving& interleaving, std::ostream* out) {
    *out << interleaving.name;
}

/// Each edit reaches the other device before the next one is made.
void inTurn(ClientProcess& from, ClientProcess& to) {
    from.waitUntilSent();
    to.beat();
}

/// The routes of the wires on the sheet.
std::map<std::string, json::value> wiresIn(const json::object& states) {
    std::map<std::string, json::value> wires;
    for (const auto& [uuid, state] : states) {
        const json::value* route = state.as_object().if_contains("schematicCoordList");
        if (route && route->is_array() && !route->as_array().empty())
            wires.emplace(uuid, *route);
    }
    return wires;
}

MetricCoord sheetPlaceOf(const json::object& states, const QString& part) {
    const json::value& place = states.at(part.toStdString()).at("schPosition");
    return {place.at("x").to_number<float>(), place.at("y").to_number<float>()};
}

void expectSheetPlace(const json::object& states, const QString& part, MetricCoord place) {
    ASSERT_TRUE(states.contains(part.toStdString())) << "the part is gone";
    const MetricCoord shown = sheetPlaceOf(states, part);
    EXPECT_NEAR(shown.x, place.x, 1e-3f);
    EXPECT_NEAR(shown.y, place.y, 1e-3f);
}

void expectNoWire(const json::object& states, const Parties&) {
    EXPECT_THAT(wiresIn(states), testing::IsEmpty());
}

/// R1 stays where it was, and R2 is gone with every wire.
void expectR2GoneWithItsWires(const json::object& states, const Parties& on) {
    expectSheetPlace(states, on.first, {20, 20});
    EXPECT_FALSE(states.contains(on.second.toStdString()));
    expectNoWire(states, on);
}

/// Bob draws a wire from R1's other pin to R2's.
void drawSecondWire(ClientProcess& device) {
    device.call("wire", json::array{json::array{15, 20}, json::array{10, 30}, json::array{15, 40}});
}

/// Ada deletes R2 and presses `adasFirst`; Bob, who has seen that, makes his edit; then Ada, who has seen his, presses
/// `adasThen`.
void aroundBobsEdit(Parties& on, const std::vector<const char*>& adasFirst,
                    const std::function<void(Parties&)>& bobsEdit, const std::vector<const char*>& adasThen) {
    const auto press = [&](const std::vector<const char*>& commands) {
        for (const char* command : commands)
            ASSERT_TRUE(on.ada.call(command).as_bool()) << command;
    };
    on.ada.call("delete", toJsonString(on.second));
    ASSERT_NO_FATAL_FAILURE(press(adasFirst));
    inTurn(on.ada, on.bob);
    bobsEdit(on);
    inTurn(on.bob, on.ada);
    press(adasThen);
}

const Interleaving INTERLEAVINGS[] = {
    // The wire that Ada's undo brings back follows R1 to where Bob has put it since.
    {"AnUndoneDeletionAgainstAMoveOnTheSheet",
     [](Parties& on) {
         aroundBobsEdit(on, {}, [](Parties& on) { on.bob.call("transform", move(on.first, 0, 5, true)); }, {"undo"});
     },
     [](const json::object& states, const Parties& on) {
         expectSheetPlace(states, on.first, {20, 25});
         expectSheetPlace(states, on.second, {20, 40});
         EXPECT_EQ(wiresIn(states).size(), 1);
     }},
    // Ada's undo brings R2 back, but not the wire to R1, which Bob has deleted meanwhile.
    {"AnUndoneDeletionAgainstADeletion",
     [](Parties& on) {
         aroundBobsEdit(on, {}, [](Parties& on) { on.bob.call("delete", toJsonString(on.first)); }, {"undo"});
     },
     [](const json::object& states, const Parties& on) {
         EXPECT_FALSE(states.contains(on.first.toStdString()));
         expectSheetPlace(states, on.second, {20, 40});
         expectNoWire(states, on);
     }},
    // Bob draws a wire to R2, which Ada deletes before his wire reaches the server.
    {"AWireToAPartThatIsDeletedFirst",
     [](Parties& on) {
         on.ada.call("delete", toJsonString(on.second));
         drawSecondWire(on.bob);
         on.ada.waitUntilSent();
         on.bob.waitUntilSent();
     },
     expectR2GoneWithItsWires},
    // The same, with Bob's wire on the server first: Ada's deletion does not name it.
    {"AWireToAPartThatIsDeletedLater",
     [](Parties& on) {
         drawSecondWire(on.bob);
         on.bob.waitUntilSent();
         on.ada.call("delete", toJsonString(on.second));
         on.ada.waitUntilSent();
     },
     expectR2GoneWithItsWires},
    // Ada's redo takes R2 away again, and with it the wire that Bob has drawn to it since; her undo brings both back.
    {"ARedoneDeletionAgainstAWireToThePart",
     [](Parties& on) {
         aroundBobsEdit(on, {"undo"}, [](Parties& on) { drawSecondWire(on.bob); }, {"redo", "undo"});
     },
     [](const json::object& states, const Parties& on) {
         expectSheetPlace(states, on.first, {20, 20});
         expectSheetPlace(states, on.second, {20, 40});
         EXPECT_EQ(wiresIn(states).size(), 2);
     }},
    // Each lays the wire anew at the end of the part that they move; the route is one value, and yet both ends follow.
    {"TwoMovesOnTheSheetAtOnce",
     [](Parties& on) {
         on.ada.call("transform", move(on.first, 0, -5, true));
         on.bob.call("transform", move(on.second, 0, 5, true));
         on.ada.waitUntilSent();
         on.bob.waitUntilSent();
     },
     [](const json::object& states, const Parties& on) {
         expectSheetPlace(states, on.first, {20, 15});
         expectSheetPlace(states, on.second, {20, 45});
         EXPECT_EQ(wiresIn(states).size(), 1);
     }},
};

using Database = OpenProjectTest::Database;

/// However Ada's and Bob's edits and undos cross, every wire ends on the pins that it names, as the board stands at
/// the end, no wire names a pin of a part that is gone, and every part keeps its members: on both devices and on a
/// fresh load, which all show the same board.
class WiresAmongOthers : public PartOnTwoDevices,
                         public testing::WithParamInterface<std::tuple<Interleaving, Database>> {
protected:
    WiresAmongOthers() : PartOnTwoDevices(std::get<Database>(GetParam())) {}
};

TEST_P(WiresAmongOthers, StayOnTheirPins) {
    const Interleaving& interleaving = std::get<Interleaving>(GetParam());
    ClientProcess& ada = *this->ada;
    ClientProcess& bob = *this->bob;
    Parties parties{ada, bob, part, second};
    ASSERT_NO_FATAL_FAILURE(interleaving.play(parties));
    ada.waitUntilSent();
    bob.waitUntilSent();

    ClientProcess fresh(server.address(), "Ada", project.uuid, {.program = "gesture-client"});
    const QString board = fresh.board();
    for (ClientProcess* device : {&ada, &bob, &fresh}) {
        SCOPED_TRACE(device == &ada ? "Ada" : device == &bob ? "Bob" : "a fresh load");
        device->beat();
        EXPECT_EQ(device->board(), board);
        EXPECT_THAT(device->call("faults").as_array(), testing::IsEmpty());
        interleaving.expectKept(device->call("states").as_object(), parties);
    }
}

INSTANTIATE_TEST_SUITE_P(Interleavings, WiresAmongOthers, onBothDatabases(INTERLEAVINGS), RowOnDatabase());

} // namespace
} // namespace lumetra::test
