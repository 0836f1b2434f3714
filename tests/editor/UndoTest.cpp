#include "editor/actions/DuplicateAction.h"
#include "editor/actions/SettingsChangeAction.h"
#include "editor/groups/GroupUtility.h"
#include "editor/undo/UndoRedoManager.h"
#include "model/elements/Pad.h"
#include "model/elements/SettingsElement.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/GroupSnippetBuilder.h"
#include "model/snippet/SnippetGenerator.h"
#include "support/EditorTest.h"
#include "sync/SnippetApplier.h"

namespace lumetra::test {
namespace {

class UndoAmidOthersEdits;

/// An edit of this device, and a collaborator's later change of what it touched, as it arrives here.
struct Crossing {
    const char* name;
    std::function<void(UndoAmidOthersEdits&)> ownEdit;
    std::function<SnippetPartials(UndoAmidOthersEdits&)> theirChange;
};

void PrintTo(const Crossing& crossing, std::ostream* out) {
    *out << crossing.name;
}

class UndoAmidOthersEdits : public EditorTest, public testing::WithParamInterface<Crossing> {
public:
    using EditorTest::editor;
    using EditorTest::elements;

    /// Two pads grouped, and the group selected.
    std::shared_ptr<ElementGroup> placeGroup() {
        editor.placePad({0, 0});
        editor.placePad({3, 0});
        editor.select({{0, 0}, {3, 0}});
        GroupUtility::group();
        return elementCast<ElementGroup>(elements().back());
    }

    /// A collaborator's move of every member of the group.
    SnippetPartials moveOf(const ElementGroup& group, float x) {
        SnippetPartials moves;
        for (const ElementPtr& member : group.elements()) {
            const MetricCoord at = member->as<Pad>()->position;
            moves.push_back(changeOf(*member, {{"_position", json::object{{"x", at.x + x}, {"y", at.y}}}}));
        }
        return moves;
    }

    static SnippetPartial boardWidthChange(float from, float to) {
        SettingsElement before({}, from);
        SettingsElement after({}, to);
        after.uuid = before.uuid;
        return SnippetGenerator::generatePartial(PcbSerializer::serialize(before), PcbSerializer::serialize(after));
    }
};

const Crossing CROSSINGS[] = {
    {"APadThatTheOtherDeleted",
     [](UndoAmidOthersEdits& test) {
         test.editor.placePad({0, 0});
     },
     [](UndoAmidOthersEdits& test) { return SnippetPartials{deletionOf(*test.elements().back())}; }},
    {"AGroupThatTheOtherDissolved", [](UndoAmidOthersEdits& test) { test.placeGroup(); },
     [](UndoAmidOthersEdits& test) {
         return SnippetPartials{GroupSnippetBuilder::buildUngroupSnippet({test.elements().back()->as<ElementGroup>()})};
     }},
    {"ACopyOfAGroupThatTheOtherMoved",
     [](UndoAmidOthersEdits& test) {
         test.placeGroup();
         DuplicateAction().ApplyForSelection();
     },
     [](UndoAmidOthersEdits& test) { return test.moveOf(*test.elements().back()->as<ElementGroup>(), 10); }},
    {"ABoardSizeThatTheOtherChanged", [](UndoAmidOthersEdits&) { SettingsChangeAction::changeBoard(100, {}); },
     [](UndoAmidOthersEdits&) { return SnippetPartials{UndoAmidOthersEdits::boardWidthChange(100, 120)}; }},
};

/// An undo and a redo leave the board as the collaborator's change left it, even where the undo has nothing left to
/// take back.
TEST_P(UndoAmidOthersEdits, ThenRedoLeavesTheOthersChange) {
    GetParam().ownEdit(*this);
    receive(GetParam().theirChange(*this));
    const QString before = describeBoard();

    ASSERT_TRUE(UndoRedoManager::undo());
    ASSERT_TRUE(UndoRedoManager::redo());
    EXPECT_EQ(describeBoard(), before);
    EXPECT_FALSE(UndoRedoManager::redo());
}

INSTANTIATE_TEST_SUITE_P(Crossings, UndoAmidOthersEdits, testing::ValuesIn(CROSSINGS),
                         [](const auto& info) { return info.param.name; });

using UndoOfWhatIsGone = EditorTest;

/// Pressing undo or redo where a collaborator has removed all that it would change tells the user why nothing
/// happened; a step that changes something says nothing.
TEST_F(UndoOfWhatIsGone, SaysThatSomeoneElseRemovedIt) {
    editor.placePad({0, 0});
    editor.undo();
    editor.redo();
    EXPECT_EQ(client.toasts.lastText(), QString());

    receive({deletionOf(*elements().back())});
    editor.undo();
    EXPECT_EQ(client.toasts.lastText(), "Nothing to undo: someone else has removed what it would change");
    editor.redo();
    EXPECT_EQ(client.toasts.lastText(), "Nothing to redo: someone else has removed what it would change");
    EXPECT_THAT(elements(), testing::IsEmpty());
}

using RestatedChange = EditorTest;

/// A pair that sets a name to the removal marker's own text, where the board holds another, is written as two, so that
/// its inverse gives the old name back rather than removing it.
TEST_F(RestatedChange, KeepsANameThatIsTheRemovalMarkersWord) {
    const ElementPtr pad = editor.placePad({0, 0});
    const json::value className = PcbSerializer::serialize(*pad).at(PcbSerializer::CLASS_NAME_TAG);
    const SnippetPartial naming{pad->uuid,
                                {{PcbSerializer::CLASS_NAME_TAG, className}},
                                {{PcbSerializer::CLASS_NAME_TAG, className}, {"schName", "_removed"}}};
    const SnippetPartials restated = SnippetApplier::restate({naming}, history.temporaryGroups);
    ASSERT_EQ(restated.size(), 2);

    const QString before = describeBoard();
    receive(restated);
    EXPECT_EQ(live<Pad>(pad).schName, "_removed");
    receive(SnippetGenerator::invert(restated));
    EXPECT_EQ(describeBoard(), before);
}

} // namespace
} // namespace lumetra::test
