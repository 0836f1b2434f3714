/*
 * Hands a project to the shared SmartProjectManager, then switches to the layout editor once the
 * data is there, or clears the project data after a failure.
 */
#include "browser/data/ProjectOpener.h"

#include "sync/SmartProjectManager.h"

namespace lumetra {

void openInLayoutEditor(QObject* context, const ProjectMeta& project) {
    auto& projects = SmartProjectManager::Instance();
    if (projects.isProjectLoading())
        return;
    projects.openProject(project).loadDataFromNetwork(
        false, context, [&projects] { projects.switchToLayoutEditor(); }, [&projects] { projects.clearProjectData(); });
}

} // namespace lumetra
