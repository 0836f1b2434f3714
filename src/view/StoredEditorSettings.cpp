/*
 * Applies the stored settings at most once per opened project, with `m_applied` as the mark that
 * the constructor's listener takes back when the project changes.
 */
#include "view/StoredEditorSettings.h"

#include "account/preferences/UserPreferenceRepository.h"
#include "editor/InputHandler.h"
#include "editor/camera/CameraController.h"
#include "sync/SmartProjectManager.h"

namespace lumetra {

StoredEditorSettings::StoredEditorSettings() {
    connect(&SmartProjectManager::Instance(), &SmartProjectManager::projectChanged, this, [this] {
        const ProjectMeta* project = SmartProjectManager::Instance().project();
        const QString uuid = project ? project->uuid : QString();
        // A repeated signal for the same project keeps the mark. Closing a project stores an empty
        // uuid, so opening the same one again counts as new.
        if (std::exchange(m_projectUuid, uuid) != uuid)
            m_applied = false;
    });
}

void StoredEditorSettings::applyOnce() {
    if (std::exchange(m_applied, true))
        return;
    // The mode is chosen here when the update returns false: VIEW for touch input, SELECT
    // otherwise.
    if (!UserPreferenceRepository::updateEditorSettingsObject(SmartProjectManager::Instance().editorPreference()))
        PcbEditorSettings::Instance().setActiveMode(InputHandler::Instance().isTouchInput() ? EditorMode::VIEW
                                                                                            : EditorMode::SELECT);
    // The stored view was made for the window of its day, which may have been larger.
    CameraUtil::jumpToBoardCenterAndZoomToFit();
}

} // namespace lumetra
