#include "editor/undo/UndoRedoManager.h"
#include "schematic/SchematicServices.h"
#include "support/EditorTest.h"
#include "support/GesturePlayer.h"

namespace lumetra::test {
namespace {

/// What is deleted and comes back is drawn last, so undo restores everything but the order.
QStringList contents() {
    QStringList lines = describeBoard().split('\n');
    lines.sort();
    return lines;
}

/// Smaller seeds stay in the layout editor.
constexpr int BOTH_EDITORS = 1000;

class RandomGestures : public EditorTest, public testing::WithParamInterface<int> {
protected:
    RandomGestures() {
        addLayoutGestures(player);
        if (GetParam() >= BOTH_EDITORS)
            addSchematicGestures(player);
        QObject::connect(&client.editing.actions, &ActionManager::historyChanged, &context, [this] { checkStep(); });
    }

    /// Whenever undo or redo returns to a step, the board is what it was after that step.
    void checkStep() {
        const quint64 step = history.sessionSnippets.empty() ? 0 : history.sessionSnippets.back()->undoStep;
        const QStringList now = contents();
        ASSERT_TRUE(sameLines(contentsAfterStep.try_emplace(step, now).first->second, now)) << player.steps();
    }

    void undoEverything() {
        while (UndoRedoManager::undo() && !HasFailure()) {
        }
        EXPECT_EQ(elements().size(), 0u) << player.steps();
    }

    SchematicServices schematic;
    GesturePlayer player{quint32(GetParam())};
    std::map<quint64, QStringList> contentsAfterStep{{0, contents()}};
    QObject context;
};

TEST_P(RandomGestures, AreReplayedExactlyAfterEachOne) {
    for (int i = 0; i < 80 && !HasFailure(); ++i) {
        player.playOne();
        ASSERT_TRUE(replayEqualsBoard()) << player.steps();
    }
    EXPECT_GT(history.snippets().size(), 30u);
    undoEverything();
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomGestures, testing::Range(0, 25));
INSTANTIATE_TEST_SUITE_P(BothEditors, RandomGestures, testing::Range(BOTH_EDITORS, BOTH_EDITORS + 20));

/// A replay renews every element, which could hide state that only builds up in long use.
class LongSession : public RandomGestures {};

TEST_P(LongSession, IsReplayedExactlyAtItsEnd) {
    for (int i = 0; i < 400 && !HasFailure(); ++i)
        player.playOne();
    ASSERT_TRUE(replayEqualsBoard()) << player.steps();
    undoEverything();
    while (UndoRedoManager::redo() && !HasFailure()) {
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, LongSession, testing::Range(100, 103));
INSTANTIATE_TEST_SUITE_P(BothEditors, LongSession, testing::Range(BOTH_EDITORS + 100, BOTH_EDITORS + 102));

} // namespace
} // namespace lumetra::test
