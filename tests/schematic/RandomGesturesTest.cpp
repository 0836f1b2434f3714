#include "editor/undo/UndoRedoManager.h"
#include "model/elements/ElementGroup.h"
#include "model/snippet/GroupSnippetBuilder.h"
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

/// Others' edits arrive while a finger is down: downloaded and drawn at once or at a later turn, group commands
/// among them, and this device's own edits come back in the server's order.
class EditedMidGesture : public RandomGestures {
protected:
    EditedMidGesture() {
        // Others' edits change what a step leads to.
        QObject::disconnect(&client.editing.actions, &ActionManager::historyChanged, &context, nullptr);
        InputDriver::setMeanwhile([this] { takeATurn(); });
    }
    ~EditedMidGesture() override { InputDriver::setMeanwhile({}); }

    void takeATurn() {
        const ElementList all = elements();
        if (all.empty())
            return;
        const ElementPtr element = all[size_t(turns.bounded(int(all.size())))];
        const auto* group = element->as<ElementGroup>();
        switch (turns.bounded(9)) {
        case 0:
            return client.sync.drawer.draw();
        case 1:
            return client.sync.drawer.rebuild();
        case 2:
            return echoOwnEdits();
        case 3:
            if (group) {
                undeletions.push_back(GroupSnippetBuilder::buildUnDeleteGroupSnippet({group}));
                return receive({GroupSnippetBuilder::buildDeleteGroupSnippet({group})});
            }
            return receive({deletionOf(*element)});
        case 4:
            if (undeletions.empty())
                return;
            receive({undeletions.back()});
            return undeletions.pop_back();
        case 5:
            if (group)
                return receive({GroupSnippetBuilder::buildUngroupSnippet({group})});
            if (const ElementPtr copy = element->CreateCopy(true))
                receive({creationOf(*copy)});
            return;
        case 6: {
            const auto draft = std::make_shared<ElementGroup>();
            draft->addElement(element->clone());
            draft->addElement(all[size_t(turns.bounded(int(all.size())))]->clone());
            return receive({GroupSnippetBuilder::buildGroupSnippet({draft.get()})});
        }
        case 7:
            if (group) {
                if (const auto copy = elementCast<ElementGroup>(element)->CreateCopyOfGroup())
                    return receive({GroupSnippetBuilder::buildDuplicateGroupSnippet(*group, *copy)});
                return;
            }
            [[fallthrough]];
        default:
            if (!group)
                receive({changeOf(*element, {{"schValueOfElement", turns.bounded(100)}})});
        }
    }

    /// Downloaded, and drawn now or with what comes later.
    void receive(SnippetPartials partials) {
        const SnippetPtr snippet = Snippet::createLocal(std::move(partials));
        snippet->alreadyApplied = false;
        snippet->origin = SnippetOrigin::SERVER;
        snippet->createdMillis = ++serverClock;
        history.add(snippet);
        if (turns.bounded(3) == 0)
            client.sync.drawer.draw();
    }

    /// The server hands this device's edits back, in its order among the others'.
    void echoOwnEdits() {
        SnippetList echoes;
        for (const SnippetPtr& snippet : history.snippets()) {
            if (snippet->origin == SnippetOrigin::LOCAL && snippet->valid) {
                SnippetPtr echo = snippet->clone(false, false);
                echo->origin = SnippetOrigin::SERVER;
                echo->createdMillis = ++serverClock;
                echoes.push_back(std::move(echo));
            }
        }
        history.mergeSnipets(echoes);
        client.sync.drawer.draw();
    }

    QRandomGenerator turns{quint32(GetParam())};
    qint64 serverClock = 0;
    SnippetPartials undeletions;
};

TEST_P(EditedMidGesture, AreReplayedExactlyAtTheEnd) {
    for (int i = 0; i < 200 && !HasFailure(); ++i)
        player.playOne();
    client.sync.drawer.draw();
    ASSERT_TRUE(replayEqualsBoard()) << player.steps();
}

INSTANTIATE_TEST_SUITE_P(BothEditors, EditedMidGesture, testing::Range(BOTH_EDITORS + 200, BOTH_EDITORS + 220));

} // namespace
} // namespace lumetra::test
