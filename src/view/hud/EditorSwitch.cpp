/*
 * Changes between the two editors by loading the other's scene. onButtonClicked() does so at once,
 * whereas OnSwitchClicked() only asks the view for an animation and leaves the stance as it is.
 * SetAndBroadcastOnEditorSwitch() carries out the change: new stance, signal, then scene.
 */
#include "view/hud/EditorSwitch.h"

#include "app/analytics/PcbAnalyticsHelper.h"
#include "platform/SceneManager.h"

namespace lumetra {

EditorSwitch::EditorSwitchStance EditorSwitch::stanceOfActiveScene() {
    // Every scene other than the layout editor's gives the schematic stance, the menu included.
    return SceneManager::Instance().activeScene() == PcbLevels::LAYOUT_EDITOR_PG ? LAYOUT_EDITOR : SCHEMATIC_EDITOR;
}

// Each scene's root deactivates its tool as it ends.
void EditorSwitch::LoadScene(EditorSwitchStance target) {
    SceneManager::Instance().loadScene(target == LAYOUT_EDITOR ? PcbLevels::LAYOUT_EDITOR_PG
                                                               : PcbLevels::SCHEMATIC_EDITOR);
}

void EditorSwitch::onButtonClicked() {
    if (m_currentStance == SCHEMATIC_EDITOR)
        PcbAnalyticsHelper::logSchematicEditorClose();
    LoadScene(otherStance());
}

void EditorSwitch::OnSwitchClicked() {
    Q_EMIT animationTriggered(m_currentStance == LAYOUT_EDITOR ? "SwitchToSchematic" : "SwitchToLayout");
}

void EditorSwitch::SetAndBroadcastOnEditorSwitch() {
    // The stance changes first, so listeners already see the new one. From here on otherStance()
    // would name the editor being left, which is why the scene is loaded from the member.
    m_currentStance = otherStance();
    Q_EMIT editorSwitched(m_currentStance);
    LoadScene(m_currentStance);
}

EditorSwitch::EditorSwitchStance EditorSwitch::otherStance() const {
    return m_currentStance == LAYOUT_EDITOR ? SCHEMATIC_EDITOR : LAYOUT_EDITOR;
}

} // namespace lumetra
