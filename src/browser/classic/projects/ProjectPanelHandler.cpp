/*
 * Shows one project list and runs the actions on its projects, with m_listLoaderDto deciding which
 * list, title and empty state appear. Actions look the project up by uuid and then load another
 * panel, open a dialog or send a request. Control comes back through onLoaded, when a panel above
 * closes or a list is asked for, or through callbacks that reload the list. The info dialog can
 * step aside for a panel, and m_resumeInfo brings it back on the return.
 */
#include "browser/classic/projects/ProjectPanelHandler.h"

#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "browser/classic/detail/DialogProjectInfo.h"
#include "browser/classic/detail/ProjectMetaInputPanelHandler.h"
#include "browser/classic/navigation/PanelLoader.h"
#include "browser/classic/projects/ClassicProjectActions.h"
#include "browser/classic/projects/ProjectAndCollaboratorsHolder.h"
#include "browser/data/BrowserFeedback.h"
#include "platform/Preferences.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "ProjectsPanelHandler";
constexpr auto KEY_VIEW = "classic_project_view";

ProjectPanelHandler::View storedView() {
    using View = ProjectPanelHandler::View;
    // A stored number outside the views is pulled to the nearest one: 7 gives Rows, which is 2,
    // and -1 gives Cards, which is 0.
    return View(std::clamp(Preferences::Instance().getInt(KEY_VIEW), int(View::Cards), int(View::Rows)));
}

} // namespace

ProjectPanelHandler::ProjectPanelHandler() : IPcbPanel(Panel::PROJECTS), m_view(storedView()) {}

void ProjectPanelHandler::onLoaded(const PanelDataObject& data) {
    // A ProjectMeta from a closing panel matches neither branch, so a user who was in the trash
    // stays there.
    if (const auto* list = std::any_cast<ListLoaderDto>(&data))
        m_listLoaderDto = *list;
    else if (!data.has_value())
        m_listLoaderDto = {};
    PcbLog::d(LOGTAG, "retrieved DTO: {0}", m_listLoaderDto.ToString());
    m_projects.show(m_listLoaderDto);
    Q_EMIT listChanged();
    const bool returned = data.has_value() && !std::any_cast<ListLoaderDto>(&data);
    // The exchange empties m_resumeInfo on each load, so asking for a list drops the waiting
    // dialog, and a resumed dialog can set it anew. A return with data other than a ProjectMeta
    // passes null.
    if (const auto resume = std::exchange(m_resumeInfo, {}); resume && returned)
        resume(std::any_cast<ProjectMeta>(&data));
}

void ProjectPanelHandler::reloadProjectList() {
    // The panel is looked up when the call comes, which lets the function serve as a plain
    // callback; a missing handler stays null through the cast.
    if (auto* panel = qobject_cast<ProjectPanelHandler*>(PanelLoader::Instance().handlerOf(Panel::PROJECTS)))
        panel->m_projects.reload();
}

QString ProjectPanelHandler::title() const {
    switch (m_listLoaderDto.projectListType) {
    case ProjectListType::RECEIVED:
        return uiText("main_menu_shared_with_me");
    case ProjectListType::TRASHED:
        return uiText("main_menu_trash");
    default:
        return uiText("main_menu_my_projects");
    }
}

QVariantMap ProjectPanelHandler::emptyState() const {
    const auto state = [](const char* icon, const QString& title, const QString& text) {
        return QVariantMap{{"icon", icon}, {"title", title}, {"text", text}};
    };
    switch (m_listLoaderDto.projectListType) {
    case ProjectListType::RECEIVED:
        return state("people_outline", uiText("project_shared_empty_title"), uiText("project_shared_empty_text"));
    case ProjectListType::TRASHED:
        return state("delete_outline", uiText("project_trash_empty_title"), uiText("project_trash_empty_text"));
    // Other types count as the user's own list, as in title().
    default:
        return state("layout", uiText("project_own_empty_title"), uiText("project_own_empty_text"));
    }
}

void ProjectPanelHandler::setView(View view) {
    m_view = view;
    Preferences::Instance().setInt(KEY_VIEW, int(view));
    Q_EMIT viewChanged();
}

void ProjectPanelHandler::onAddProjectBtnClick() {
    UiDialogManager::ShowPrompt(this,
                                {.title = uiText("project_new"),
                                 .icon = "create",
                                 .field = {uiText("project_name"), {}, ProjectMetaInputPanelHandler::nameValidator()},
                                 .affirmativeText = uiText("project_create_button_create").toUpper(),
                                 .onAffirmative = [this](const QString& text) { pushProjectData(text); },
                                 .dismissiveText = uiText("common_cancel").toUpper()});
}

void ProjectPanelHandler::pushProjectData(const QString& name) {
    const auto onAnswer = [this](const std::optional<ProjectMeta>& created, const QString& failure) {
        // Also after a failure: it may be only the reply that was lost.
        m_projects.reload();
        if (created)
            Q_EMIT projectCreated();
        else
            BrowserFeedback::showFailure(uiText("project_not_created"), failure);
    };
    // Only the name is filled in; the other fields keep their defaults.
    ProjectDetailRepository(this).pushProjectData({.name = name}, onAnswer);
}

void ProjectPanelHandler::onCardClicked(const QString& uuid) {
    const ProjectMeta* project = m_projects.available(uuid);
    // Only a trashed project is stopped here; a null one still goes on to OpenProject by its uuid.
    if (project && project->deleted)
        return ToastManager::Instance().show(uiText("project_detail_restore_first"));
    if (project)
        PcbLog::d(LOGTAG, "Card clicked :: {0}", project->name);
    m_projects.OpenProject(uuid);
}

void ProjectPanelHandler::OnArrowRightClicked(const QString& uuid) {
    if (const ProjectMeta* project = m_projects.available(uuid)) {
        PcbLog::d(LOGTAG, "Arrow clicked :: {0}", project->name);
        // The panel gets a copy inside the std::any, so a reload of the list cannot change its
        // data.
        PanelLoader::Instance().load(Panel::PROJECT_DETAIL, *project);
    }
}

void ProjectPanelHandler::OnDeleteBtnClicked(const QString& uuid) {
    const ProjectMeta* project = m_projects.available(uuid);
    if (!project)
        return;
    // A project in the trash would be gone for good, so it is asked about first; any other goes to
    // the trash at once and can be undone.
    if (project->deleted)
        return PanelLoader::Instance().loadOver(Panel::DELETE_CONFIRMATION_PANEL, *project);
    // The lambda copies the project, because the answer comes later and the list may have been
    // reloaded by then.
    ClassicProjectActions::deleteProject(this, *project, [this, trashed = *project](DeletionState state) {
        if (state == DeletionState::MOVED_TO_TRASH)
            offerUndo(trashed);
        else
            ClassicProjectActions::showOutcome(state);
    });
}

void ProjectPanelHandler::offerUndo(const ProjectMeta& project) {
    const auto undo = [this, project] { ClassicProjectActions::restoreProject(this, project, reloadProjectList); };
    ToastManager::Instance().showSnackbar(uiText("project_detail_delete_moved_to_trash"), uiText("common_undo"), this,
                                          undo);
    // No data means the user's own list, so onLoaded leaves any other list that was shown.
    PanelLoader::Instance().load(Panel::PROJECTS);
}

void ProjectPanelHandler::OnShareBtnClicked(const QString& uuid) {
    const ProjectMeta* project = m_projects.available(uuid);
    if (!project)
        return;
    const auto progress = UiDialogManager::ShowProgressLinear(this, uiText("project_loading_collaborators"));
    const auto onLoaded = [progress, shared = *project](const std::vector<ProjectCollaborator>& collaborators) {
        if (progress)
            progress->Hide();
        PanelLoader::Instance().loadOver(Panel::PROJECT_COLLAB_MANAGEMENT_PANEL,
                                         ProjectAndCollaboratorsHolder{shared, collaborators});
    };
    const auto onFailed = [progress](qint64 code, const QString& text) {
        if (progress)
            progress->Hide();
        BrowserFeedback::showCollaboratorsFailure(code, text);
    };
    ProjectCollaboratorNetworkDataSource::getList(uuid, {this, onLoaded, onFailed});
}

void ProjectPanelHandler::OnRenameBtnClicked(const QString& uuid) {
    if (const ProjectMeta* project = m_projects.available(uuid))
        PanelLoader::Instance().loadOver(Panel::PROJECT_META_INPUT, *project);
}

void ProjectPanelHandler::OnInfoBtnClicked(const QString& uuid) {
    if (const ProjectMeta* project = m_projects.available(uuid))
        showInfo(*project, {});
}

void ProjectPanelHandler::showInfo(const ProjectMeta& project, const ProjectEdits& pending) {
    auto* dialog = DialogManager::Instance().show<DialogProjectInfo>(this, this, project, pending);
    connect(dialog, &DialogProjectInfo::steppingAside, this, [this, dialog] {
        // The record and the pending edits are taken from the dialog as it steps aside. If the
        // panel closes with a ProjectMeta, that replaces the record, while the edits are carried
        // over in either case.
        m_resumeInfo = [this, shown = dialog->record()->projectMeta(), edits = dialog->pending()](
                           const ProjectMeta* newer) { showInfo(newer ? *newer : shown, edits); };
    });
}

void ProjectPanelHandler::onRestoreBtnClicked(const QString& uuid) {
    PcbLog::d(LOGTAG, "restore clicked");
    // The list is reloaded only once the state is RESTORED; a failure leaves it as it is.
    if (const ProjectMeta* project = m_projects.available(uuid))
        ClassicProjectActions::restoreProject(this, *project, reloadProjectList);
}

} // namespace lumetra
