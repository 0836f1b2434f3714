#include "PartOnTwoDevices.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace lumetra::test {
namespace {

struct Parties {
    ClientProcess& ada;
    ClientProcess& bob;
    /// The part that the checks follow, R1 unless Ada places another, and its members.
    QString part;
    json::array members;
    const QString& outline;
    /// R3, once Ada has placed it.
    QString newPart;
};

/// Ada edits R1 or places R3, Bob changes it once her edit has reached him, and then Ada takes back and does again
/// what she did.
struct Interleaving {
    const char* name;
    /// Where the checks look for the part's members and wires keeping their places relative to one another.
    bool onSheet;
    std::function<void(Parties&)> adasEdits;
    std::function<void(Parties&)> bobsChange;
    /// Ada's commands after Bob's change: as many that take back as there are that do again.
    std::vector<const char*> commands;
    /// Bob's edit that reaches the server while Ada's first command is on its way: after its first push, before the
    /// rest. Ada then makes her commands before she has seen Bob's change, and they need not restore her board.
    std::function<void(Parties&)> bobsEditAmidIt = nullptr;
};

void PrintTo(const Interleaving& interleaving, std::ostream* out) {
    *out << interleaving.name;
}

void moveDown(Parties& on) {
    on.bob.call("transform", move(on.part, 0, -STEP));
}

void moveDownOnTheSheet(Parties& on) {
    on.bob.call("transform", move(on.part, 0, 5, true));
}

/// Ada places R3 at (45, 60) on the sheet, its pins 5 mm to either side; the checks follow it.
void placeR3(Parties& on, bool follow = true) {
    on.newPart = toQString(on.ada.call("placePart", json::array{"R3", json::array{45, 60}}).as_string());
    if (!follow)
        return;
    on.part = on.newPart;
    on.members = on.ada.call("parts").at(on.part.toStdString()).as_array();
}

const Interleaving INTERLEAVINGS[] = {
    {"AMoveAgainstAMove",
     false,
     [](Parties& on) { on.ada.call("transform", move(on.part, STEP, 0)); },
     moveDown,
     {"undo", "redo"}},
    {"AMirrorAgainstAMove",
     false,
     [](Parties& on) { on.ada.call("transform", mirror(on.part)); },
     moveDown,
     {"undo", "redo"}},
    {"ATurnAgainstAMove",
     false,
     [](Parties& on) { on.ada.call("transform", turn(on.part)); },
     moveDown,
     {"undo", "redo"}},
    // Of the outline's width, too, Bob's is the last.
    {"AWidthChangeAgainstAMoveAndAWidth",
     false,
     [](Parties& on) { on.ada.call("restyle", restyle(on.outline, "width", 0.4)); },
     [](Parties& on) {
         moveDown(on);
         on.bob.call("restyle", restyle(on.outline, "width", 0.3));
     },
     {"undo", "redo"}},
    // Ada's redo deletes R1 where Bob put it, and her undo must bring it back there, with the wire that followed it.
    {"ADeletionTakenBackAgainstAMove",
     true,
     [](Parties& on) {
         on.ada.call("delete", toJsonString(on.part));
         ASSERT_TRUE(on.ada.call("undo").as_bool());
     },
     [](Parties& on) { on.bob.call("transform", move(on.part, 0, 5, true)); },
     {"redo", "undo"}},
    {"AMoveOnTheSheetAgainstAMoveOnTheSheet",
     true,
     [](Parties& on) { on.ada.call("transform", move(on.part, 5, 0, true)); },
     [](Parties& on) { on.bob.call("transform", move(on.part, 0, 5, true)); },
     {"undo", "redo"}},
    {"TwoEditsAgainstAMove",
     false,
     [](Parties& on) {
         on.ada.call("restyle", restyle(on.outline, "width", 0.4));
         on.ada.call("transform", turn(on.part));
     },
     moveDown,
     {"undo", "undo", "redo", "redo"}},
    // The redo places R3 where Bob put it, by its wire on the sheet and its pads on the board.
    {"APlacementAgainstAMoveOnTheSheet", true, [](Parties& on) { placeR3(on); }, moveDownOnTheSheet, {"undo", "redo"}},
    {"APlacementAgainstAMoveOnTheBoard", false, [](Parties& on) { placeR3(on); }, moveDown, {"undo", "redo"}},
    // Bob's move takes the wire's end along, and the redos must bring both back there.
    {"APlacementAndAWireAgainstAMoveOnTheSheet",
     true,
     [](Parties& on) {
         placeR3(on);
         on.ada.call("wire", json::array{json::array{40, 60}, json::array{25, 60}, json::array{25, 40}});
     },
     moveDownOnTheSheet,
     {"undo", "undo", "redo", "redo"}},
    // Between the halves of Ada's undo of R3's placement, Bob takes back his deletion of R3: whatever the server makes
    // of the crossing, no part is left without its members.
    {"APlacementTakenBackAmidTheUndoOfItsDeletion",
     false,
     [](Parties& on) { placeR3(on, false); },
     [](Parties& on) { on.bob.call("delete", toJsonString(on.newPart)); },
     {"undo"},
     [](Parties& on) { ASSERT_TRUE(on.bob.call("undo").as_bool()); }},
};

using Database = OpenProjectTest::Database;

/// Pressing undo n times and then redo n times leaves the board as it was before the undos, whoever changed it last:
/// on both devices, on a fresh load, and with the part whole throughout. However the edits cross, no part is ever left
/// without its members.
class UndoAmongOthers : public PartOnTwoDevices,
                        public testing::WithParamInterface<std::tuple<Interleaving, Database>> {
protected:
    UndoAmongOthers() : PartOnTwoDevices(std::get<Database>(GetParam())) {}

    /// Ada's command, with Bob's edit reaching the server after its first push and before any other that it makes.
    void playAmidPushes(const char* command, const std::function<void(Parties&)>& bobsEdit, Parties& parties) {
        const auto queued = [this] { return ada->call("edits").at("made").as_array().size(); };
        const size_t before = queued();
        proxy.inject(Fault::None, ApiPaths::PUSH_ACTION, 1);
        proxy.inject(Fault::HoldRequest, ApiPaths::PUSH_ACTION, 1);
        ASSERT_TRUE(ada->call(command).as_bool()) << command;
        if (queued() - before > 1) {
            ASSERT_TRUE(waitUntil([this] { return proxy.heldCount() == 1; }));
        } else {
            ada->waitUntilSent();
            proxy.heal();
        }
        ASSERT_NO_FATAL_FAILURE(bobsEdit(parties));
        bob->waitUntilSent();
        proxy.heal();
    }
};

TEST_P(UndoAmongOthers, LeavesWhatTheOtherChanged) {
    const Interleaving& interleaving = std::get<Interleaving>(GetParam());
    const bool isCrossing = bool(interleaving.bobsEditAmidIt);
    ClientProcess& ada = *this->ada;
    ClientProcess& bob = *this->bob;
    Parties parties{ada, bob, part, members, outline, {}};
    ASSERT_NO_FATAL_FAILURE(interleaving.adasEdits(parties));
    ada.waitUntilSent();
    bob.beat();
    interleaving.bobsChange(parties);
    bob.waitUntilSent();
    if (!isCrossing)
        ada.beat();
    const QString before = ada.board();
    if (!isCrossing) {
        ASSERT_EQ(bob.board(), before);
    }
    // A turn leaves copper that lies off its pad's centre where it was, so the part is whole as the two edits left it.
    const auto anchors = [&](ClientProcess& device) {
        return anchorsOf(device.call("states").as_object(), parties.members, parties.part, interleaving.onSheet);
    };
    const std::vector<float> distances = distancesBetween(anchors(ada));

    const size_t half = interleaving.commands.size() / 2;
    for (size_t i = 0; i < interleaving.commands.size(); ++i) {
        const char* command = interleaving.commands[i];
        if (i == 0 && isCrossing) {
            ASSERT_NO_FATAL_FAILURE(playAmidPushes(command, interleaving.bobsEditAmidIt, parties));
            continue;
        }
        if (i == half) {
            ada.waitUntilSent();
            EXPECT_NE(ada.board(), before) << "Ada's edits were taken back";
        }
        ASSERT_TRUE(ada.call(command).as_bool()) << command;
    }
    ada.waitUntilSent();

    const QString fresh = freshLoad();
    if (!isCrossing) {
        EXPECT_EQ(fresh, before);
    }
    for (ClientProcess* device : {&ada, &bob}) {
        SCOPED_TRACE(device == &ada ? "Ada" : "Bob");
        device->beat();
        EXPECT_EQ(device->board(), fresh);
        const json::value parts = device->call("parts");
        for (const auto& [group, groupMembers] : parts.as_object())
            EXPECT_FALSE(groupMembers.as_array().empty()) << "the part " << group << " has lost its members";
        EXPECT_THAT(distancesBetween(anchors(*device)), testing::Pointwise(testing::FloatNear(1e-3f), distances));
    }
}

INSTANTIATE_TEST_SUITE_P(Interleavings, UndoAmongOthers, onBothDatabases(INTERLEAVINGS), RowOnDatabase());

} // namespace
} // namespace lumetra::test
