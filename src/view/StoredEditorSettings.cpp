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
        if (std::exchange(m_projectUuid, uuid) != uuid)
            m_applied = false;
    });
}

void StoredEditorSettings::applyOnce() {
    if (std::exchange(m_applied, true) ||
        UserPreferenceRepository::updateEditorSettingsObject(SmartProjectManager::Instance().editorPreference()))
        return;

    PcbEditorSettings::Instance().setActiveMode(InputHandler::Instance().isTouchInput() ? EditorMode::VIEW
                                                                                        : EditorMode::SELECT);
    CameraUtil::jumpToBoardCenterAndZoomToFit();
}

} // namespace lumetra
