/*
 * Carries one part under the pointer on the sheet's raster and hands a copy of it to a create
 * action at each click. Moving, rotating and mirroring act on the carried part itself, so later
 * copies start from its latest position and orientation. The part is shown through the holder's
 * temporary list from activation to deactivation.
 */
#include "schematic/tools/SchematicElementPlaceMentBehaviour.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "editor/camera/CameraController.h"
#include "model/elements/ElementGroup.h"
#include "model/store/PCBElementsHolder.h"
#include "schematic/actions/SchematicActions.h"

namespace lumetra {

void SchematicElementPlaceMentBehaviour::Activate(MetricCoord coord) {
    SchematicBehaviourBase::Activate(coord);
    // The pointer was on a dialog, so its last place on the sheet means nothing.
    MouseMove(CameraController::Instance().getCameraCenterInWorldCoords());
    PCBElementsHolder::Instance().addToTemporaryList(m_part);
}

void SchematicElementPlaceMentBehaviour::Deactivate() {
    SchematicBehaviourBase::Deactivate();
    // The member is emptied in the same step, so a click after this finds no part and shows the
    // message instead.
    PCBElementsHolder::Instance().removeFromTemporaryList(std::exchange(m_part, nullptr));
}

void SchematicElementPlaceMentBehaviour::MouseMove(MetricCoord coord) {
    if (m_part)
        m_part->schPosition = snapped(coord);
}

void SchematicElementPlaceMentBehaviour::MouseButtonDown(MetricCoord coord) {
    if (!m_part) {
        ToastManager::Instance().show(uiText("schematic_no_element_selected"));
        return;
    }
    // The copy takes its place from the carried part, which is therefore put at the click first; a
    // click need not follow a move to the same point.
    MouseMove(coord);
    SchematicElementCreateAction().ApplyForElement(m_part->CreateCopyOfGroup());
}

bool SchematicElementPlaceMentBehaviour::RightClick(MetricCoord) {
    rotateTemporaryElement();
    return true;
}

void SchematicElementPlaceMentBehaviour::rotateTemporaryElement() {
    if (m_part)
        m_part->rotateElementAroundCenterPoint(SchematicElementRotateAction::QUARTER_TURN);
    PCBElementsHolder::Instance().notifyRender();
}

void SchematicElementPlaceMentBehaviour::mirrorTemporaryElement() {
    if (m_part)
        m_part->mirrorElement();
    PCBElementsHolder::Instance().notifyRender();
}

} // namespace lumetra
