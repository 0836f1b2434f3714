#include "view/StoredEditorSettings.h"

#include "editor/camera/CameraController.h"
#include "sync/SmartProjectManager.h"

namespace lumetra {
namespace {

bool applyPreference(const std::optional<UserPreference>& preference) {
    const auto stored = preference ? JsonUtil::parse(preference->data.toUtf8()) : std::nullopt;
    return stored && stored->is_object() &&
           PcbEditorSettings::Instance().updateValuesBySerializedJson(stored->get_object());
}

} // namespace

StoredEditorSettings::StoredEditorSettings() {
    connect(&SmartProjectManager::Instance(), &SmartProjectManager::projectChanged, this, [this] {
        const ProjectMeta* project = SmartProjectManager::Instance().project();
        const QString uuid = project ? project->uuid : QString();
        if (std::exchange(m_projectUuid, uuid) != uuid)
            m_applied = false;
    });
}

void StoredEditorSettings::applyOnce() {
    if (!std::exchange(m_applied, true) && !applyPreference(SmartProjectManager::Instance().editorPreference()))
        CameraUtil::jumpToBoardCenterAndZoomToFit();
}

} // namespace lumetra
