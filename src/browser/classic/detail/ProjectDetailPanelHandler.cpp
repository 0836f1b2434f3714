/*
 * Connects the buttons of the project detail panel to navigation and to project actions, each
 * working on the project held in `m_record`. Gallery and info receive a copy of its data, while
 * the name input is laid over this panel and receives the panel itself. Deleting asks first, and
 * restoring leads back to the project list once it has succeeded.
 */
#include "browser/classic/detail/ProjectDetailPanelHandler.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "browser/classic/navigation/PanelLoader.h"
#include "browser/classic/projects/ClassicProjectActions.h"
#include "browser/data/BrowserFeedback.h"

namespace lumetra {

void ProjectDetailPanelHandler::onLoaded(const PanelDataObject& data) {
    const auto* project = std::any_cast<ProjectMeta>(&data);
    // Without a project in the data, the last one is loaded again rather than left as it was, so
    // the record goes through a fresh load either way.
    m_record.load(project ? *project : m_record.projectMeta());
}

bool ProjectDetailPanelHandler::onBackPressed() {
    OnBackBtnClicked();
    return true;
}

void ProjectDetailPanelHandler::OnBackBtnClicked() {
    PanelLoader::Instance().load(Panel::PROJECTS);
}

void ProjectDetailPanelHandler::OnGalleryBtnClicked() {
    PanelLoader::Instance().load(Panel::PROJECT_GALLERY, m_record.projectMeta());
}

void ProjectDetailPanelHandler::OnInfoBtnClicked() {
    PanelLoader::Instance().load(Panel::PROJECT_INFO, m_record.projectMeta());
}

void ProjectDetailPanelHandler::OnEditBtnClicked() {
    // The data is a pointer to this handler, so the receiver has to cast to exactly that pointer
    // type.
    PanelLoader::Instance().loadOver(Panel::PROJECT_META_INPUT, this);
}

void ProjectDetailPanelHandler::OnDeleteBtnClicked() {
    // Copied at the click, so the answer to the question applies to the project it was asked
    // about, even if another one is loaded meanwhile.
    const ProjectMeta project = m_record.projectMeta();
    BrowserFeedback::confirm(
        this, uiText("project_detail_delete_dialog_topic"),
        project.deleted ? uiText("delete_permanently_confirmation") : uiText("move_to_trash_confirmation"),
        [this, project] { ClassicProjectActions::deleteProject(this, project, ClassicProjectActions::showOutcome); });
}

void ProjectDetailPanelHandler::OnRestoreBtnClicked() {
    // The toast and the way back sit in the callback, so the panel stays open until the restore
    // has gone through.
    ClassicProjectActions::restoreProject(this, m_record.projectMeta(), [this] {
        ToastManager::Instance().show(uiText("project_restored"));
        OnBackBtnClicked();
    });
}

} // namespace lumetra
