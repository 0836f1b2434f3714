/*
 * Connects the schematic editor's buttons and status texts with the objects that do the work:
 * clicks go to the input handler, the selector, a dialog or an action, and their change signals
 * come back to the view. The active tool and the pointer position are not kept here but read
 * afresh whenever the view asks. Only the selection text is stored, so that a change of it can be
 * detected.
 */
#include "schematic/hud/SchematicEditorHud.h"

#include "app/analytics/PcbAnalyticsHelper.h"
#include "app/dialogs/DialogManager.h"
#include "base/NumberText.h"
#include "base/PcbResourceManager.h"
#include "model/store/PCBElementsHolder.h"
#include "schematic/SchematicEditorInputHandler.h"
#include "schematic/SchematicSelector.h"
#include "schematic/actions/SchematicActions.h"

namespace lumetra {
namespace {

using enum SchematicEditorMode;

SchematicEditorInputHandler& input() {
    return SchematicEditorInputHandler::Instance();
}

} // namespace

// The selection text starts out empty and is first worked out at the next `elementsChanged`.
SchematicEditorHud::SchematicEditorHud(QObject* parent) : QObject(parent) {
    connect(&input(), &InputDispatcher::behaviourChanged, this, &SchematicEditorHud::activeToolChanged);
    connect(&input(), &InputDispatcher::pointerMoved, this, &SchematicEditorHud::pointerChanged);
    connect(&PCBElementsHolder::Instance(), &PCBElementsHolder::elementsChanged, this,
            &SchematicEditorHud::countSelection);
    PcbAnalyticsHelper::logLayoutEditorClose();
    PcbAnalyticsHelper::logSchematicEditorStart();
}

QString SchematicEditorHud::activeTool() {
    switch (SchematicEditorSettings::Instance().ActiveMode) {
    case Schematic_View:
        return "bt_zoom";
    case Schematic_Connection:
        return "bt_rubberwire";
    case Schematic_Placement:
        return "bt_macro";
    // Leaves the switch for the fallback below, which also serves a mode value that has no case.
    case Schematic_Selection:
        break;
    }
    return "bt_select";
}

QString SchematicEditorHud::MousePositionText() {
    const MetricCoord pointer = input().pointerPosition();
    return uiText("editor_status_position", NumberText::fixed(pointer.x, 2), NumberText::fixed(pointer.y, 2));
}

void SchematicEditorHud::countSelection() {
    const int count = int(SchematicSelector::Instance().GetSelectedItems().size());
    const QString info = count > 0 ? uiText("editor_status_selected", count) : QString();
    // `std::exchange` stores the new text and returns the old one, so a change of elements that
    // leaves the same number selected emits nothing.
    if (std::exchange(m_selectionInfo, info) != info)
        Q_EMIT selectionChanged();
}

void SchematicEditorHud::onViewModeClicked() {
    input().chooseTool(Schematic_View);
}

void SchematicEditorHud::onSelectBtnClicked() {
    input().chooseTool(Schematic_Selection);
}

void SchematicEditorHud::onRubberwireBtnClicked() {
    input().chooseTool(Schematic_Connection);
}

void SchematicEditorHud::OnMacroBtnClicked() {
    DialogManager::Instance().ShowMacroDialog();
}

// Deselects in both cases; while a part is being placed, the change to the selection tool comes
// first.
void SchematicEditorHud::onActionBackBtnClicked() {
    if (input().partBeingPlaced())
        onSelectBtnClicked();
    SchematicSelector::Instance().DeselectAll();
}

void SchematicEditorHud::onActionDeleteBtnClicked() {
    input().deleteSelection();
}

void SchematicEditorHud::onActionDuplicateBtnClicked() {
    input().duplicateSelection();
}

void SchematicEditorHud::onActionRotateBtnClicked() {
    input().rotateSelection();
}

void SchematicEditorHud::onActionMirrorVerticalBtnClicked() {
    input().mirrorSelection();
}

void SchematicEditorHud::onActionSnapToGridBtnClicked() {
    SchematicSnapToGridAction().ApplyForSelection();
}

} // namespace lumetra
