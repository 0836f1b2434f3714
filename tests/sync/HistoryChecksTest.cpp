#include "HistoryChecks.h"

#include "PartOnTwoDevices.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Pad.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/GroupSnippetBuilder.h"
#include "model/snippet/SnippetGenerator.h"
#include "support/Edits.h"
#include "support/HeadlessClient.h"

#include <gmock/gmock.h>

namespace lumetra::test {
namespace {

/// A device's board: every element's state, and the members of every group.
struct Board {
    json::object states;
    json::object parts;
};

void collect(const ElementList& elements, Board& board) {
    for (const ElementPtr& element : elements) {
        board.states[element->uuid.toStdString()] = PcbSerializer::serialize(*element);
        if (const auto* group = element->as<ElementGroup>()) {
            json::array members;
            for (const ElementPtr& member : group->elements())
                members.push_back(toJsonString(member->uuid));
            board.parts[group->uuid.toStdString()] = std::move(members);
            collect(group->elements(), board);
        }
    }
}

json::object point(float x, float y) {
    return {{"x", x}, {"y", y}};
}

/// Two pads drawn on the board, which lie at the sheet's origin too. Ada moves the second on the sheet; Bob, who has
/// not seen that yet, groups both and then moves them on the board, and the server takes Ada's move first.
class WholeParts : public testing::Test {
protected:
    static constexpr int ADA = 0;
    static constexpr int BOB = 1;

    /// The board that a device holds after replaying these edits, from nothing and in this order.
    Board replayed(const std::vector<SnippetPtr>& edits) {
        client.sync.projects.container().clearAll();
        qint64 stamp = 0;
        for (const SnippetPtr& edit : edits) {
            const auto received = std::make_shared<Snippet>(*edit);
            received->origin = SnippetOrigin::SERVER;
            received->alreadyApplied = false;
            received->createdMillis = ++stamp;
            client.sync.projects.mergeSnippets({received});
        }
        client.sync.drawer.rebuild();
        Board board;
        collect(client.model.store.elementList(), board);
        return board;
    }

    WholeParts() {
        first->schPosition = second->schPosition = MetricCoord();
        created = Snippet::createLocal({creationOf(*first), creationOf(*second)});
        movedOnTheSheet = Snippet::createLocal({changeOf(*second, {{"schPosition", point(-1, 0)}})});
        const ElementGroup part(ElementList{first, second});
        grouped = Snippet::createLocal({GroupSnippetBuilder::buildGroupSnippet({&part})});
    }

    /// The history in the server's order, with Bob's move last.
    std::vector<StoredEdit> history(const SnippetPtr& bobsMove) {
        std::vector<StoredEdit> edits;
        for (const auto& [edit, author] : {std::pair{created, ADA}, std::pair{movedOnTheSheet, ADA},
                                           std::pair{grouped, BOB}, std::pair{bobsMove, BOB}})
            edits.push_back({edit->uuid, author, edit->partials(), edit->snippet});
        return edits;
    }

    /// The states in which Bob's device, which had not seen Ada's move on the sheet, made his move.
    MadeStates madeBy(const SnippetPtr& bobsMove) {
        const Board bobs = replayed({created, grouped, bobsMove});
        json::object states;
        for (const SnippetPartial& partial : bobsMove->partials())
            states[partial.uuid.toStdString()] = bobs.states.at(partial.uuid.toStdString());
        return {{bobsMove->uuid, std::move(states)}};
    }

    SnippetPtr movedOnTheBoard(bool both) {
        SnippetPartials partials{changeOf(*first, {{"_position", point(0, 0)}})};
        if (both)
            partials.push_back(changeOf(*second, {{"_position", point(0, -4)}}));
        return Snippet::createLocal(std::move(partials));
    }

    HeadlessClient client;
    const ElementPtr first = newPad({3, 8});
    const ElementPtr second = newPad({3, 4});
    SnippetPtr created;
    SnippetPtr movedOnTheSheet;
    SnippetPtr grouped;
};

// A move on the board leaves the places on the sheet as its device held them, before Ada's move there: the part is
// whole, on the board as Bob left it and on the sheet as Ada did.
TEST_F(WholeParts, AMoveOnTheBoardAfterAnUnseenMoveOnTheSheetLeavesThePartWhole) {
    const SnippetPtr bobsMove = movedOnTheBoard(true);
    const Board board = replayed({created, movedOnTheSheet, grouped, bobsMove});
    ASSERT_EQ(board.parts.size(), 1u);
    const auto place = [&](const ElementPtr& pad, const char* key) {
        const json::object& at = board.states.at(pad->uuid.toStdString()).at(key).as_object();
        return MetricCoord(at.at("x").to_number<float>(), at.at("y").to_number<float>());
    };
    EXPECT_EQ(place(first, "schPosition"), MetricCoord(0, 0));
    EXPECT_EQ(place(second, "schPosition"), MetricCoord(-1, 0));
    EXPECT_EQ(place(first, "_position"), MetricCoord(0, 0));
    EXPECT_EQ(place(second, "_position"), MetricCoord(0, -4));

    int compared = 0;
    EXPECT_EQ(partsComeApart(history(bobsMove), madeBy(bobsMove), board.states, board.parts, compared), QStringList());
    EXPECT_EQ(compared, 1) << "the group command reaches the sheet's places later than Ada's move";
}

// Where a member stays behind on the board while the device that moved the part took both, the check says so.
TEST_F(WholeParts, AMemberLeftBehindOnTheBoardIsFound) {
    const SnippetPtr bobsMove = movedOnTheBoard(true);
    const Board board = replayed({created, movedOnTheSheet, grouped, movedOnTheBoard(false)});
    int compared = 0;
    const QStringList faults = partsComeApart(history(bobsMove), madeBy(bobsMove), board.states, board.parts, compared);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_THAT(faults.front().toStdString(), testing::HasSubstr("on the board"));
}

/// The history that the server holds, in its order, with the device that made each edit: 0 for Ada, 1 for Bob.
std::vector<StoredEdit> storedHistory(const QString& project, ClientProcess& ada, ClientProcess& bob) {
    std::map<QString, int> authors;
    for (ClientProcess* device : {&ada, &bob}) {
        const json::value edits = device->call("edits");
        for (const json::value& uuid : edits.at("made").as_array())
            authors[toQString(uuid.as_string())] = device == &ada ? 0 : 1;
    }
    std::vector<StoredEdit> history;
    for (const SnippetRecord& record : resultOf(SnippetGetNetworkDataSource::get, project, 0, QString())) {
        if (!record.initialObject)
            history.push_back({record.uuid, authors.contains(record.uuid) ? authors[record.uuid] : -1,
                               SnippetGenerator::decodeSnippet(record.snippet).value_or(SnippetPartials()),
                               record.snippet});
    }
    return history;
}

const json::value& routeOf(const json::object& states, const QString& wire) {
    return states.at(wire.toStdString()).at("schematicCoordList");
}

using OwnStatesAmongOthers = PartOnTwoDevices;

// Bob splits the wire from R1 to R2 in its middle, and Ada, who has not seen that yet, moves R1 on the sheet, which
// lays the wire anew to R2; the server takes Bob's split first. The replay of Ada's move leaves the wire hanging on
// Bob's junction and lays it anew from there: her route is not the board's, and that is no fault, as the wire hangs
// where another device's edit put it. Every device shows the board of a fresh load, with every wire on its pins.
TEST_F(OwnStatesAmongOthers, AMoveThatHadNotSeenASplitOfItsWire) {
    const json::object placedStates = ada->call("states").as_object();
    QString wire;
    for (const auto& [uuid, state] : placedStates) {
        const json::value* route = state.as_object().if_contains("schematicCoordList");
        if (route && route->is_array() && !route->as_array().empty())
            wire = toQString(uuid);
    }
    ASSERT_FALSE(wire.isEmpty());
    const json::array& route = routeOf(placedStates, wire).as_array();
    const json::value& from = route.at(route.size() / 2 - 1);
    const json::value& to = route.at(route.size() / 2);
    bob->call("split", json::array{(from.at("x").to_number<float>() + to.at("x").to_number<float>()) / 2,
                                   (from.at("y").to_number<float>() + to.at("y").to_number<float>()) / 2});
    bob->waitUntilSent();
    ada->call("transform", move(part, 0, -5, true));
    // Her own states as the move left them, before she hears of Bob's split.
    const json::value adas = ada->call("own");
    ada->waitUntilSent();

    const std::vector<StoredEdit> history = storedHistory(project.uuid, *ada, *bob);
    ASSERT_GE(history.size(), 2u);
    ASSERT_EQ(history.back().author, 0) << "Ada's move is the last edit";
    ASSERT_EQ(history[history.size() - 2].author, 1) << "Bob's split comes before it";
    ClientProcess fresh(server.address(), "Ada", project.uuid, {.program = "gesture-client"});
    const json::object board = fresh.call("states").as_object();
    EXPECT_THAT(fresh.call("faults").as_array(), testing::IsEmpty());
    for (ClientProcess* device : {&*ada, &*bob}) {
        device->beat();
        EXPECT_EQ(device->board(), fresh.board());
    }
    EXPECT_EQ(board.at(part.toStdString()).at("schPosition"), json::value(json::object{{"x", 20}, {"y", 15}}));
    const json::value* adasWire = nullptr;
    for (const json::value& edit : adas.as_array()) {
        if (const json::value* state = edit.at("states").as_object().if_contains(wire.toStdString()))
            adasWire = state;
    }
    ASSERT_NE(adasWire, nullptr) << "Ada's move laid the wire anew";
    EXPECT_NE(adasWire->at("schematicCoordList"), routeOf(board, wire)) << "the wire runs to the junction";

    int checked = 0;
    expectOwnLastStates(board, history, {adas, bob->call("own")}, checked);
}

} // namespace
} // namespace lumetra::test
