/*
 * Turns buttons, keys and right clicks into tool changes and actions on the selection. One tool is
 * active at a time, and its mode is kept in the shared settings. Most requests first go through
 * `Apply`, which lets the active tool use them to finish its work; only when it declines does the
 * tool change or the action run. Modes that edit also depend on the user's right to edit, which is
 * checked again when the project changes.
 */
#include "schematic/SchematicEditorInputHandler.h"

#include "editor/actions/ActionManager.h"
#include "editor/actions/CreateAction.h"
#include "editor/selection/Selector.h"
#include "editor/tools/ViewModeBehaviour.h"
#include "model/elements/Board.h"
#include "model/elements/ElementGroup.h"
#include "model/store/PcbEditorSettings.h"
#include "schematic/SchematicSelector.h"
#include "schematic/actions/SchematicActions.h"
#include "schematic/macros/PartSides.h"
#include "schematic/tools/PinConnectionBehaviour.h"
#include "schematic/tools/SchematicElementPlaceMentBehaviour.h"
#include "schematic/tools/SchematicSelectionBehaviour.h"
#include "sync/SmartProjectManager.h"

namespace lumetra {
namespace {

using enum SchematicEditorMode;

// Viewing and selecting are open to a reader; connecting and placing need the right to edit.
bool isAllowed(SchematicEditorMode mode) {
    return mode == Schematic_View || mode == Schematic_Selection || ActionManager::mayEdit();
}

std::unique_ptr<BehaviourBase> makeTool(SchematicEditorMode mode) {
    switch (mode) {
    case Schematic_View:
        return std::make_unique<ViewModeBehaviour>();
    case Schematic_Connection:
        return std::make_unique<PinConnectionBehaviour>();
    case Schematic_Placement:
        return std::make_unique<SchematicElementPlaceMentBehaviour>();
    // Selection shares the return below the switch, which also gives any value outside the enum a
    // working tool.
    case Schematic_Selection:
        break;
    }
    return std::make_unique<SchematicSelectionBehaviour>();
}

SchematicElementPlaceMentBehaviour* asPlacementTool(BehaviourBase* tool) {
    return dynamic_cast<SchematicElementPlaceMentBehaviour*>(tool);
}

} // namespace

SchematicEditorInputHandler::SchematicEditorInputHandler() {
    connect(&SmartProjectManager::Instance(), &SmartProjectManager::projectChanged, this,
            &SchematicEditorInputHandler::followAccess);
}

void SchematicEditorInputHandler::start() {
    // This comes before `lastStartedEditor` changes, because `SchematicSelector` reads that field
    // to decide whether the selected flags belong to the sheet.
    Selector::Instance().DeselectAll();
    ActionManager::Instance().lastStartedEditor = EditorType::SCHEMATIC_EDITOR;
    const SchematicEditorMode mode = isTouchInput() ? Schematic_View : Schematic_Selection;
    activate(mode, makeTool(mode));
}

void SchematicEditorInputHandler::stop() {
    // From here on `isRunning` is false, so `placePart` adds parts directly and `followAccess`
    // does nothing.
    ActivateBehaviour(nullptr);
    // If the layout editor has already started, the sheet's selection counts as empty and the
    // flags stay as they are.
    SchematicSelector::Instance().DeselectAll();
}

void SchematicEditorInputHandler::activate(SchematicEditorMode mode, std::unique_ptr<BehaviourBase> tool) {
    // The mode is written before the switch, so code that runs during the switch already reads the
    // new one.
    SchematicEditorSettings::Instance().ActiveMode = mode;
    ActivateBehaviour(std::move(tool));
}

void SchematicEditorInputHandler::chooseTool(SchematicEditorMode mode) {
    const SchematicEditorMode usable = isAllowed(mode) ? mode : Schematic_Selection;
    if (!Apply())
        activate(usable, makeTool(usable));
}

void SchematicEditorInputHandler::followAccess() {
    // `ActiveMode` keeps its last value after `stop`, so the mode alone does not show that a tool
    // is active.
    if (isRunning() && !isAllowed(SchematicEditorSettings::Instance().ActiveMode))
        returnToSelection();
}

void SchematicEditorInputHandler::placePart(const std::shared_ptr<ElementGroup>& part) {
    PartSides::fitToBoard(*part, ComplexityLevel{Board::Instance().complexityLevelId});
    if (!isRunning())
        CreateAction().ApplyForElement(part);
    else if (isAllowed(Schematic_Placement))
        activate(Schematic_Placement, std::make_unique<SchematicElementPlaceMentBehaviour>(part));
}

ElementPtr SchematicEditorInputHandler::partBeingPlaced() const {
    // The cast also gives null when there is no tool at all.
    const auto* tool = asPlacementTool(ActiveBehaviour());
    return tool ? tool->ElementToPlacement() : nullptr;
}

void SchematicEditorInputHandler::deleteSelection() {
    if (!Apply())
        SchematicElementDeleteAction().ApplyForSelection();
}

void SchematicEditorInputHandler::duplicateSelection() {
    if (!Apply())
        SchematicElementDuplicateAction().ApplyForSelection();
}

void SchematicEditorInputHandler::rotateSelection() {
    // The placement tool is asked before `Apply`, so that the key turns the preview and is not
    // taken as a request to finish placing.
    if (auto* tool = asPlacementTool(ActiveBehaviour()))
        tool->rotateTemporaryElement();
    else if (!Apply())
        SchematicElementRotateAction().ApplyForSelection();
}

void SchematicEditorInputHandler::mirrorSelection() {
    if (auto* tool = asPlacementTool(ActiveBehaviour()))
        tool->mirrorTemporaryElement();
    else if (!Apply())
        SchematicElementMirrorAction().ApplyForSelection();
}

bool SchematicEditorInputHandler::returnToSelection() {
    if (Apply())
        return false;
    activate(Schematic_Selection, makeTool(Schematic_Selection));
    return true;
}

void SchematicEditorInputHandler::handleRightClick(MetricCoord point) {
    // A tool that is not a `SchematicBehaviourBase` cannot take the click, so it leads straight to
    // `returnToSelection`.
    auto* tool = dynamic_cast<SchematicBehaviourBase*>(ActiveBehaviour());
    // With a mouse there is no selection button, so a right click leads back, as in the layout editor.
    if (!tool || !tool->RightClick(point))
        returnToSelection();
}

bool SchematicEditorInputHandler::handleKey(Qt::Key key) {
    // With the command key held, the plain keys below are out of reach: V does not mirror then,
    // and R does not rotate.
    if (isCommandHeld())
        return handleShortcut(key);
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        cancelStep();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The layout editor's mode follows only when the tool had nothing to finish; otherwise the
        // key is used up by that.
        if (returnToSelection())
            PcbEditorSettings::Instance().setActiveMode(EditorMode::SELECT);
        return true;
    case Qt::Key_V:
    case Qt::Key_H:
    case Qt::Key_M:
        mirrorSelection();
        return true;
    case Qt::Key_R:
        rotateSelection();
        return true;
    case Qt::Key_Delete:
        deleteSelection();
        return true;
    default:
        // Shift with A or D does the same as the command key with them, once navigation has
        // declined the key.
        return handleNavigationKey(key) || (IsShiftPressed() && handleShortcut(key));
    }
}

// Unlike `returnToSelection`, this never asks `Apply`, so work is dropped and not finished. With a
// gesture in progress in the connection tool, the first press drops the gesture, the second brings
// back selection and the third clears what is selected.
void SchematicEditorInputHandler::cancelStep() {
    if (dropGesture())
        return;
    if (SchematicEditorSettings::Instance().ActiveMode != Schematic_Selection)
        activate(Schematic_Selection, makeTool(Schematic_Selection));
    else
        SchematicSelector::Instance().DeselectAll();
}

bool SchematicEditorInputHandler::handleShortcut(Qt::Key key) {
    if (handleHistoryKey(key))
        return true;
    // History keys were tried before this test, so combinations with Alt still reach them; only A
    // and D are refused.
    if (isAltOrMetaHeld())
        return false;
    // If the tool uses the request to finish, nothing gets selected, yet A still counts as
    // handled.
    if (key == Qt::Key_A && returnToSelection())
        SchematicSelector::Instance().SelectAll();
    else if (key == Qt::Key_D)
        duplicateSelection();
    return key == Qt::Key_A || key == Qt::Key_D;
}

} // namespace lumetra
