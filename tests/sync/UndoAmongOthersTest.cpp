#include "PartOnTwoDevices.h"

#include <gmock/gmock.h>

namespace lumetra::test {
namespace {

struct Parties {
    ClientProcess& ada;
    ClientProcess& bob;
    const QString& part;
    const QString& outline;
};

/// Ada edits R1, Bob changes it once her edit has reached him, and then Ada takes back and does again what she did.
struct Interleaving {
    const char* name;
    /// Where the checks look for R1's members keeping their places relative to one another.
    bool onSheet;
    std::function<void(Parties&)> adasEdits;
    std::function<void(Parties&)> bobsChange;
    /// Ada's commands after Bob's change: as many that take back as there are that do again.
    std::vector<const char*> commands;
};

void PrintTo(const Interleaving& interleaving, std::ostream* out) {
    *out << interleaving.name;
}

void moveDown(Parties& on) {
    on.bob.call("transform", move(on.part, 0, -STEP));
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
};

using Database = OpenProjectTest::Database;

/// Pressing undo n times and then redo n times leaves the board as it was before the undos, whoever changed it last:
/// on both devices, on a fresh load, and with R1 whole throughout.
class UndoAmongOthers : public PartOnTwoDevices,
                        public testing::WithParamInterface<std::tuple<Interleaving, Database>> {
protected:
    UndoAmongOthers() : PartOnTwoDevices(std::get<Database>(GetParam())) {}
};

TEST_P(UndoAmongOthers, LeavesWhatTheOtherChanged) {
    const Interleaving& interleaving = std::get<Interleaving>(GetParam());
    ClientProcess& ada = *this->ada;
    ClientProcess& bob = *this->bob;
    Parties parties{ada, bob, part, outline};
    ASSERT_NO_FATAL_FAILURE(interleaving.adasEdits(parties));
    ada.waitUntilSent();
    bob.beat();
    interleaving.bobsChange(parties);
    bob.waitUntilSent();
    ada.beat();
    const QString before = ada.board();
    ASSERT_EQ(bob.board(), before);
    // A turn leaves copper that lies off its pad's centre where it was, so R1 is whole as the two edits left it.
    const std::vector<float> distances = distancesBetween(anchorsOn(ada, interleaving.onSheet));

    const size_t half = interleaving.commands.size() / 2;
    for (size_t i = 0; i < interleaving.commands.size(); ++i) {
        if (i == half) {
            ada.waitUntilSent();
            EXPECT_NE(ada.board(), before) << "Ada's edits were taken back";
        }
        ASSERT_TRUE(ada.call(interleaving.commands[i]).as_bool()) << interleaving.commands[i];
    }
    ada.waitUntilSent();

    for (ClientProcess* device : {&ada, &bob}) {
        SCOPED_TRACE(device == &ada ? "Ada" : "Bob");
        device->beat();
        EXPECT_EQ(device->board(), before);
        EXPECT_THAT(distancesBetween(anchorsOn(*device, interleaving.onSheet)),
                    testing::Pointwise(testing::FloatNear(1e-3f), distances));
    }
    EXPECT_EQ(freshLoad(), before);
}

INSTANTIATE_TEST_SUITE_P(Interleavings, UndoAmongOthers,
                         testing::Combine(testing::ValuesIn(INTERLEAVINGS),
                                          testing::Values(Database::SQLite, Database::PostgreSQL)),
                         [](const auto& info) {
                             return std::string(std::get<Interleaving>(info.param).name) +
                                    (std::get<Database>(info.param) == Database::SQLite ? "OnSQLite" : "OnPostgreSQL");
                         });

} // namespace
} // namespace lumetra::test
