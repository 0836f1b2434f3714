/*
 * Tests the editing actions together with the history they write. An edit changes the live board
 * and records snippets; undo and redo work from these and add their own, and drawer.rebuild()
 * builds the board anew from them. newSnippets() yields what was recorded since its last call, so
 * tests also call it to drop the snippets of their setup, and moving such a call changes later
 * expectations. Elements are mostly read through live() or looked up by uuid, because undo and
 * rebuilding put the board together again.
 */
#include "editor/actions/CreateAction.h"
#include "editor/actions/DeleteAction.h"
#include "editor/actions/DuplicateAction.h"
#include "editor/actions/ModifyAction.h"
#include "editor/actions/MovementAction.h"
#include "editor/actions/Recording.h"
#include "editor/actions/SettingsChangeAction.h"
#include "editor/actions/TransformActions.h"
#include "editor/groups/GroupUtility.h"
#include "editor/symbols/SchematicElementGenerator.h"
#include "model/elements/Junction.h"
#include "model/elements/Pad.h"
#include "model/elements/Track.h"
#include "support/EditorTest.h"

namespace lumetra::test {
namespace {

using enum ActionType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Actions : public EditorTest {
protected:
    /// Two pads at x and x + 3, selected.
    ElementPtr placeGroup(float x) {
        editor.placePad({x, 0});
        editor.placePad({x + 3, 0});
        editor.select({{x, 0}, {x + 3, 0}});
        GroupUtility::group();
        // Relies on grouping having put the new group at the end of the list.
        return elements().back();
    }

    /// A part with one pin, which is at `sheetPosition`.
    ElementPtr placePart(MetricCoord sheetPosition) {
        const auto pad = elementCast<Pad>(newPad(sheetPosition));
        pad->pin = Pin(1, "A", MetricCoord(), 2, 0.05f, 0);
        const auto part = std::make_shared<ElementGroup>(ElementList{pad});
        part->schName = "R";
        part->schPosition = sheetPosition;
        // The symbol spans x from 0 to 2 and y from -1 to 1 with its pin at (0, 0), on the left
        // edge. The expected wire ends of the mirror and rotation test follow from this.
        part->schSymbol = Symbol(1, {*pad->pin}, {}, ContainerRectangle(0, 2, -1, 1));
        // Recorded as two snippets, CREATE and GROUP, which a single undo takes back.
        CreateAction().ApplyForElement(part);
        return part;
    }

    // The part must already be on the board and have a symbol with a pin; at(0) throws if the pin
    // list is empty.
    PinSelectionHolder pinOf(const ElementPtr& element) {
        const auto& part = live<ElementGroup>(element);
        return {&part, part.schSymbol->pins.at(0)};
    }

    // Both ends are set before addMissingRoute(), because the wire has no path of its own and gets
    // one between the two pins.
    std::shared_ptr<Track> placeWire(PinSelectionHolder from, PinSelectionHolder to) {
        const auto wire = Track::createFromPrototype();
        wire->connectedPin1 = from;
        wire->connectedPin2 = to;
        wire->addMissingRoute();
        CreateAction().ApplyForElement(wire);
        return wire;
    }
};

TEST_F(Actions, KeysTransformTheSelectionAboutItsCentre) {
    const ElementPtr track = editor.drawTrack({{0, 0}, {4, 2}});
    editor.selectAll();
    // The drawn track has the corners (0, 0), (2, 0) and (4, 2), so its centre is (2, 1). H turns
    // x into 4 - x, V turns y into 2 - y, and Left moves by one raster step. Ctrl+R turns by 45
    // degrees: the first corner's offset (-2, -1) becomes (-2.1213, 0.7071), which gives (-0.1213,
    // 1.7071).
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, CoordList> cases[] = {
        {Qt::Key_H, {}, {{4, 0}, {2, 0}, {0, 2}}},
        {Qt::Key_V, {}, {{0, 2}, {2, 2}, {4, 0}}},
        {Qt::Key_Left, {}, {{-1, 0}, {1, 0}, {3, 2}}},
        {Qt::Key_R, Qt::ControlModifier, {{-0.1213f, 1.7071f}, {1.2929f, 0.2929f}, {4.1213f, 0.2929f}}},
    };
    for (const auto& [key, modifiers, points] : cases) {
        editor.key(key, modifiers);
        EXPECT_THAT(live<Track>(track).coordList, HasPoints(points));
        // Puts the drawn shape back, so that each case starts from the same corners.
        editor.undo();
    }
    // Brings back the last case, the rotation, whose corners lie off the raster. Shift+S then
    // moves the first one from (-0.1213, 1.7071) to the raster point (0, 2).
    editor.redo();
    editor.key(Qt::Key_S, Qt::ShiftModifier);
    EXPECT_THAT(live<Track>(track).coordList.front(), IsAt(0, 2));
}

TEST_F(Actions, BoardItselfIsNeverEdited) {
    editor.selectAll();
    for (const Qt::Key key : {Qt::Key_D, Qt::Key_R, Qt::Key_H, Qt::Key_Delete}) {
        editor.key(key);
        editor.key(key, Qt::ControlModifier);
    }
    // Passing the list directly goes round the selection, so the action itself has to leave the
    // board out. The one element left is the board.
    DeleteAction().ApplyForElementList(store.elementList());
    EXPECT_THAT(store.elementList(), SizeIs(1));
    EXPECT_THAT(newSnippets(), IsEmpty());
}

TEST_F(Actions, UndoAndRedoWriteSnippetsOfTheirOwn) {
    editor.undo();
    EXPECT_EQ(client.toasts.lastText(), "Nothing to undo");
    editor.placePad({0, 0});
    editor.undo();
    editor.redo();
    editor.undo();
    // The history only grows: undoing a CREATE appends a DELETE, and redoing it appends a CREATE
    // with a uuid of its own.
    EXPECT_THAT(newSnippets(), ElementsAre(CREATE, DELETE, CREATE, DELETE));
    const SnippetList& snippets = history.snippets();
    // The second undo is paired with the snippet that the redo wrote, not with the first CREATE.
    EXPECT_EQ(snippets[3]->undoPair->uuid, snippets[2]->uuid);
    EXPECT_NE(snippets[2]->uuid, snippets[0]->uuid);

    // A new edit after an undo drops what could have been redone, so only this pad remains.
    editor.placePad({5, 0});
    editor.redo();
    EXPECT_EQ(client.toasts.lastText(), "Nothing to redo");
    EXPECT_THAT(elements(), SizeIs(1));
}

TEST_F(Actions, EverySnippetIsQueuedForTheServer) {
    client.sync.projects.openProject({.uuid = "project"});
    const ElementPtr pad = editor.placePad({0, 0});
    // Snippets carry the editor that was started last, whichever editor the element was drawn in.
    client.editing.actions.lastStartedEditor = EditorType::SCHEMATIC_EDITOR;
    ModifyAction::change({pad}, [](PCBElement& element) { element.schUnit = "F"; });
    EXPECT_EQ(history.snippets().back()->editorType, EditorType::SCHEMATIC_EDITOR);
    editor.undo();
    EXPECT_FALSE(live<Pad>(pad).schUnit);
    editor.redo();
    // One entry each for placing, modifying, undoing and redoing.
    EXPECT_EQ(client.sync.pushQueue.size(), 4);
}

TEST_F(Actions, ReaderChangesNothing) {
    ProjectMeta project{.uuid = "project"};
    client.sync.projects.openProject(project);
    placeGroup(0);
    const ElementPtr pad = editor.placePad({10, 0});
    editor.placePad({20, 0});
    // Leaves one step to redo and earlier ones to undo, so that Ctrl+Z and Ctrl+Y below would have
    // an effect if a reader were allowed to use them.
    editor.undo();
    const QString before = describeBoard();
    newSnippets();

    project.setCurrentAccess(AccessControll::READER);
    // The access was changed on a local copy, so the open project learns of it only through this
    // call. The editor then falls back to SELECT.
    client.sync.projects.updateProject(project);
    EXPECT_EQ(settings.ActiveMode(), EditorMode::SELECT);
    editor.placePad({30, 0});
    editor.selectAll();
    editor.move({10, 0}, {15, 5});
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_R, Qt::Key_V, Qt::Key_D, Qt::Key_Z, Qt::Key_Y, Qt::Key_Delete}) {
        editor.key(key);
        editor.key(key, Qt::ControlModifier);
    }
    GroupUtility::group();
    GroupUtility::ungroup();
    SettingsChangeAction::changeBoard(10, 10);
    client.model.complexity.onComplexityIncrease();
    {
        // Even a change made directly in the store is taken back when the recording ends. The
        // inner scope makes that happen before the checks.
        const Recording recording;
        store.RemoveElement(pad);
    }
    EXPECT_EQ(describeBoard(), before);
    EXPECT_THAT(newSnippets(), IsEmpty());
}

TEST_F(Actions, BoardSettingsAreUndone) {
    // A height of -1 leaves the height alone: the board goes from 80 x 50 to 100 x 50, and the
    // raster to 0.5.
    SettingsChangeAction::changeBoard(100, -1, 0.5f);
    // Changes nothing and so records nothing. The two snippets below come from the first call and
    // from the higher complexity level.
    SettingsChangeAction::changeBoard(100, {});
    client.model.complexity.onComplexityIncrease();
    EXPECT_THAT(newSnippets(), ElementsAre(COMMON, COMMON));
    EXPECT_EQ(describeBoard(), "board 100 x 50, level 2\n");
    editor.undo();
    editor.undo();
    EXPECT_EQ(describeBoard(), "board 80 x 50, level 1\n");
    EXPECT_EQ(settings.RasterSize(), 1);
}

TEST_F(Actions, ElementHoldsTheRoundedValuesOfItsSnippet) {
    const ElementPtr pad = editor.placePad({100, 0});
    // The step has more decimals than a snippet keeps. The live pad must take the rounded value at
    // once, or it would jump when the board is next built from the history.
    MovementAction().ApplyForElementList({pad}, MetricCoord{0.123456f, 0});
    const MetricCoord shown = live<Pad>(pad).position;
    client.sync.drawer.rebuild();
    EXPECT_EQ(live<Pad>(pad).position, shown);
}

TEST_F(Actions, ANameThatIsTheRemovalMarkersWordIsKeptThroughReplayUndoAndRedo) {
    const ElementPtr pad = editor.placePad({5, 5});
    const auto rename = [&](const char* name) {
        // Looked up by uuid each time, because names() rebuilds the board between two renames.
        ModifyAction::change({store.FindElementByUuid(pad->uuid)},
                             [name](PCBElement& element) { element.as<Pad>()->schName = name; });
    };
    // The name as shown, and as the history gives it on a board built anew.
    const auto names = [&] {
        const QString shown = live<Pad>(pad).schName.value_or("none");
        client.sync.drawer.rebuild();
        return shown + " " + live<Pad>(pad).schName.value_or("none");
    };
    rename("_removed");
    EXPECT_EQ(names(), "_removed _removed");
    rename("R2");
    EXPECT_EQ(names(), "R2 R2");
    editor.undo();
    EXPECT_EQ(names(), "_removed _removed");
    editor.undo();
    EXPECT_EQ(names(), "Pin Pin");
    editor.redo();
    EXPECT_EQ(names(), "_removed _removed");
}

TEST_F(Actions, EditThatCouldNotBeReadBackIsTakenBack) {
    const ElementPtr track = editor.drawTrack({{0, 0}, {5, 0}});
    newSnippets();
    // A track without a layer could not be read back from its snippet. The live element therefore
    // gets its old layer again and nothing is recorded.
    ModifyAction::change({track}, [](PCBElement& element) { element.as<Track>()->layer = {}; });
    EXPECT_EQ(live<Track>(track).layer, PCBLayer::COPPER_BOTTOM_0);
    EXPECT_THAT(newSnippets(), IsEmpty());
}

TEST_F(Actions, GroupsNestAndUndoBringsThemBackUnderTheirUuids) {
    const ElementPtr inner = placeGroup(0);
    const ElementPtr pad = editor.placePad({10, 0});
    editor.selectAll();
    GroupUtility::group();
    const ElementPtr outer = elements().at(0);
    EXPECT_THAT(live<ElementGroup>(outer).elements(), ElementsAre(inner, pad));
    // The list has the inner group before the one around it. With a single outer group selected
    // there is nothing left to group.
    EXPECT_THAT(selector.getGroups(), ElementsAre(inner, outer));
    EXPECT_FALSE(selector.canBeGrouped());

    GroupUtility::ungroup();
    EXPECT_THAT(elements(), ElementsAre(inner, pad));
    editor.undo();
    // The handle from before the ungrouping still finds the group, which shows that undo restored
    // it under the same uuid.
    EXPECT_THAT(live<ElementGroup>(outer).elements(), ElementsAre(inner, pad));
}

TEST_F(Actions, GroupsAndLooseElementsAreDuplicatedAndDeletedInOneStep) {
    placeGroup(0);
    editor.placePad({10, 0});
    editor.selectAll();
    newSnippets();

    editor.key(Qt::Key_D, Qt::ControlModifier);
    // The group is copied with GROUP_DUPLICATE and the loose pad with a plain CREATE, yet one undo
    // takes back both.
    EXPECT_THAT(newSnippets(), ElementsAre(GROUP_DUPLICATE, CREATE));
    ASSERT_THAT(elements(), SizeIs(4));
    // The selection moves to the copies, which follow the two originals in the list.
    EXPECT_THAT(store.getTopLevelItemsUnique(selector.SelectedList()), ElementsAre(elements()[2], elements()[3]));

    editor.selectAll();
    editor.key(Qt::Key_Delete);
    // The two loose pads share one DELETE, which comes first; each group has a GROUP_DELETE of its
    // own.
    EXPECT_THAT(newSnippets(), ElementsAre(DELETE, GROUP_DELETE, GROUP_DELETE));
    EXPECT_THAT(elements(), IsEmpty());
    editor.undo();
    EXPECT_THAT(elements(), SizeIs(4));
    // Elements that undo brings back are not selected, and neither are the members of groups.
    EXPECT_THAT(store.getAllElementsExplodeGroups(),
                testing::Each(testing::Pointee(testing::Property(&PCBElement::isSelected, false))));
    editor.undo();
    EXPECT_THAT(elements(), SizeIs(2));
}

TEST_F(Actions, PlacedPartKeepsItsSymbolAndItsPadsTheirPins) {
    const ElementPtr part = placePart({5, 5});
    EXPECT_THAT(newSnippets(), ElementsAre(CREATE, GROUP));
    // From here on the name and the pin can come only from the history.
    client.sync.drawer.rebuild();
    EXPECT_EQ(live<ElementGroup>(part).schName, "R");
    EXPECT_TRUE(pinOf(part).lookupForConnectedPcbElementInGroupHierarchy());
    editor.undo();
    EXPECT_THAT(elements(), IsEmpty());
}

TEST_F(Actions, OnTheSheetWiresFollowTheirPartInTheSameSnippet) {
    const ElementPtr part = placePart({0, 0});
    const auto wire = placeWire(pinOf(part), pinOf(placePart({20, 0})));
    // Makes the actions below work on positions on the sheet. The part's place on the board stays
    // at (0, 0), as checked further down.
    client.editing.actions.lastStartedEditor = EditorType::SCHEMATIC_EDITOR;
    live<ElementGroup>(part).setSelected(true);
    newSnippets();

    // The wire starts at the part's pin, so the move takes its end from (0, 0) to (0, 5). The
    // symbol is then centred on (1, 5): mirroring puts the pin at (2, 5), and a quarter turn takes
    // it from there to (1, 6).
    MovementAction().ApplyForSelection(MetricCoord{0, 5});
    EXPECT_THAT(wire->schematicCoordList.front(), IsAt(0, 5));
    MirrorVerticalAction().ApplyForSelection();
    EXPECT_THAT(wire->schematicCoordList.front(), IsAt(2, 5));
    RotateAction().ApplyForSelection({}, 90);
    EXPECT_THAT(wire->schematicCoordList.front(), IsAt(1, 6));
    // One snippet per action, though both the part and its wire changed.
    EXPECT_THAT(newSnippets(), ElementsAre(COMMON, COMMON, COMMON));
    EXPECT_THAT(live<ElementGroup>(part).getRelevantCoordForSnapping(), IsAt(0, 0));

    DuplicateAction().ApplyForSelection();
    EXPECT_THAT(EditorActionBase::currentSelection(), ElementsAre(elements().back()));
}

TEST_F(Actions, DeletingAPartRecordsItsWiresAndTheJunctionThatGoesWithThem) {
    const ElementPtr branch = placePart({10, 10});
    const ElementPtr left = placePart({0, 0});
    const auto trunk = placeWire(pinOf(left), pinOf(placePart({20, 0})));
    {
        // The store is changed directly here, so a recording is needed for the split and the
        // junction to enter the history. The split comes first, because the branch's wire ends on
        // the junction at (10, 0).
        const Recording recording(EditorType::SCHEMATIC_EDITOR);
        store.AddElement(trunk->splitSchematicWireAtPoint({10, 0}));
        placeWire(pinOf(branch), PinSelectionHolder(*store.getJunctionUnderCoordinate({10, 0})));
    }
    // Three parts, the two halves of the trunk, the junction and the branch's wire.
    ASSERT_THAT(elements(), SizeIs(7));

    DeleteAction().ApplyForElement(store.FindElementByUuid(branch->uuid));
    // The branch, its wire and the junction are gone and the halves are one wire again, which
    // leaves two parts and that wire.
    EXPECT_THAT(elements(), SizeIs(3));
    EXPECT_TRUE(replayEqualsBoard());
    editor.undo();
    EXPECT_THAT(store.getJunctionUnderCoordinate({10, 0})->getConnectedWires(), SizeIs(3));
}

TEST_F(Actions, PadDrawnOnTheBoardGetsAOnePinSymbol) {
    const auto pad = elementCast<Pad>(editor.placePad({5, 5}));
    EXPECT_EQ(pad->schName, "Pin");
    EXPECT_THAT(pad->schSymbol->containerRectangle, Spans(-2.5, 2.5, -10, 0));
    ASSERT_THAT(pad->schSymbol->pins, SizeIs(1));
    // The pin ends on the lower edge of the symbol's rectangle, which spans y from -10 to 0.
    EXPECT_THAT(pad->schSymbol->pins[0].schematicRenderPin->stroke().End, IsAt(0, -10));
    EXPECT_FALSE(editor.drawTrack({{0, 0}, {1, 0}})->schSymbol);

    const auto named = pad->CreateCopy(false);
    named->schName = "Test point";
    // With false a name that is already set is kept; with true it is replaced by the default
    // "Pin". The generated symbol reuses the uuid of the pad's own pin, which keeps the two
    // matched.
    SchematicElementGenerator::generate({named}, false);
    EXPECT_EQ(named->schName, "Test point");
    SchematicElementGenerator::generate({named}, true);
    EXPECT_EQ(named->schName, "Pin");
    EXPECT_EQ(named->schSymbol->pins.at(0).uuid, pad->pin->uuid);
}

} // namespace
} // namespace lumetra::test
