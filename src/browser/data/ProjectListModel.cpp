/*
 * Shows a project list as rows and runs the actions on them. A load goes from reload through the
 * loader to onLoaded, which fits the rows to the new list with as few row changes as it can. An
 * action goes through change, which marks the project as busy, sends the request, reports the
 * outcome and reloads. m_changing and m_outdated together make a project busy from the request
 * until the fresh list is in, and available is the gate that the actions pass.
 */
#include "browser/data/ProjectListModel.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "browser/data/AccessControllHelper.h"
#include "browser/data/BrowserFeedback.h"
#include "browser/data/ProjectOpener.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra {

void ProjectListModel::show(ListLoaderDto list) {
    if (list != m_loader.listLoaderDto()) {
        beginResetModel();
        // Assigning a new loader destroys the old one's request object, so a late reply for the
        // previous list can't fill this one.
        m_loader = ProjectLoader(list);
        m_projects.clear();
        // Set directly, since the model reset covers this row too; setAddRow would announce a
        // removal of its own. m_changing stays as it is, because those requests are still under
        // way.
        m_hasAddRow = false;
        endResetModel();
    }
    reload();
}

void ProjectListModel::reload() {
    m_loader.reloadProjects([this] { onLoaded(); });
    // Emitted after the loader has started, so that `loading` already reads true.
    Q_EMIT stateChanged();
}

void ProjectListModel::onLoaded() {
    // A newer load drops the one before it, so the list that arrives was requested after every
    // change in this set had been answered. m_changing is left alone, as its answers are still to
    // come.
    m_outdated.clear();
    replaceProjects(m_loader.getProjects());
    // Comes after replaceProjects because the row's position is the new project count. A failed
    // load shows no such row.
    setAddRow(m_ending == Ending::AddRow && canAddProject() && errorText().isEmpty());
    announceRows();
    Q_EMIT stateChanged();
}

void ProjectListModel::replaceProjects(const std::vector<ProjectMeta>& projects) {
    const auto sameProject = [](const ProjectMeta& a, const ProjectMeta& b) { return a.uuid == b.uuid; };
    // Finds the stretch that differs between the equal start and the equal end. With A B C D
    // before and A X D now, the heads stop at B and X and the tails at D: `first` is 1, two rows
    // go and one comes.
    const auto [oldHead, newHead] = std::ranges::mismatch(m_projects, projects, sameProject);
    // The search from the back ends at the heads, so no entry is matched twice. Without that limit
    // two equal lists would match fully from both sides and give negative counts.
    const auto [oldTail, newTail] = std::mismatch(m_projects.rbegin(), std::reverse_iterator(oldHead),
                                                  projects.rbegin(), std::reverse_iterator(newHead), sameProject);
    // Taken before the erase, which invalidates `oldHead`.
    const int first = int(oldHead - m_projects.begin());
    if (const int gone = int(oldTail.base() - oldHead); gone > 0) {
        beginRemoveRows({}, first, first + gone - 1);
        m_projects.erase(oldHead, oldTail.base());
        endRemoveRows();
    }
    const int added = int(newTail.base() - newHead);
    if (added > 0)
        beginInsertRows({}, first, first + added - 1);
    // Replaces the kept rows as well, since a project with the same uuid may have a new name or
    // access. The row count changes only by the inserted rows, as the removed ones are gone
    // already; onLoaded announces the new contents.
    m_projects = projects;
    if (added > 0)
        endInsertRows();
}

void ProjectListModel::setAddRow(bool shown) {
    if (shown == m_hasAddRow)
        return;
    // The row sits right behind the projects: with three of them it is row 3. The flag has to
    // change between the begin and end calls, because rowCount reads it.
    shown ? beginInsertRows({}, projectCount(), projectCount()) : beginRemoveRows({}, projectCount(), projectCount());
    m_hasAddRow = shown;
    shown ? endInsertRows() : endRemoveRows();
}

void ProjectListModel::announceRows() {
    // Names no roles, so views read all of them again, including Busy, which can change without a
    // new list. An empty list has no last row to name.
    if (!m_projects.empty())
        Q_EMIT dataChanged(index(0), index(projectCount() - 1));
}

const ProjectMeta* ProjectListModel::available(const QString& uuid) const {
    const auto project = std::ranges::find(m_projects, uuid, &ProjectMeta::uuid);
    return project == m_projects.end() || m_changing.contains(uuid) || m_outdated.contains(uuid) ? nullptr : &*project;
}

void ProjectListModel::OpenProject(const QString& uuid) {
    if (const ProjectMeta* project = available(uuid); project && !project->deleted)
        openInLayoutEditor(this, *project);
}

void ProjectListModel::DuplicateProject(const QString& uuid) {
    change(uuid, uiText("project_duplicated"), uiText("project_not_duplicated"),
           [this](const ProjectMeta& project, const Done& done) {
               ProjectDuplicateNetworkDataSource::duplicateProject(
                   project.uuid,
                   {this, [done] { done({}); },
                    [done](qint64 code, const QString& text) { done(ClientErrors::describe(code, text)); }});
           });
}

void ProjectListModel::DeleteProject(const QString& uuid) {
    const ProjectMeta* project = available(uuid);
    if (!project)
        return;
    if (!project->deleted)
        return sendDelete(uuid, uiText("project_detail_delete_moved_to_trash"));
    // The answer may come after a reload has replaced the rows, so the lambda keeps the uuid and
    // not the pointer. sendDelete looks the project up again and does nothing if it is busy or no
    // longer listed.
    BrowserFeedback::confirm(this, uiText("project_delete_for_good_title", project->name),
                             uiText("delete_permanently_confirmation"),
                             [this, uuid] { sendDelete(uuid, uiText("project_detail_delete_removed")); });
}

void ProjectListModel::sendDelete(const QString& uuid, const QString& doneText) {
    change(uuid, doneText, uiText("project_not_deleted"), [this](const ProjectMeta& project, const Done& done) {
        m_repository.deleteProjectMeta(project, [done](DeletionState, const QString& failure) { done(failure); });
    });
}

void ProjectListModel::RestoreProject(const QString& uuid) {
    change(uuid, uiText("project_restored"), uiText("project_not_restored"),
           [this](const ProjectMeta& project, const Done& done) {
               m_repository.restoreProjectMeta(project,
                                               [done](DeletionState, const QString& failure) { done(failure); });
           });
}

void ProjectListModel::change(const QString& uuid, const QString& doneText, const QString& failedText,
                              const std::function<void(const ProjectMeta&, const Done&)>& request) {
    const ProjectMeta* project = available(uuid);
    if (!project)
        return;
    // From here available gives null for this uuid, which keeps a second action from starting.
    m_changing.insert(uuid);
    announceRows();
    request(*project, [=, this](const QString& failure) {
        if (failure.isEmpty())
            ToastManager::Instance().show(doneText);
        else
            BrowserFeedback::showFailure(failedText, failure);
        m_changing.remove(uuid);
        // The uuid passes from one set to the other before any signal goes out, so the row stays
        // busy until the reload ends.
        m_outdated.insert(uuid);
        // Also after a failure: it may be only the reply that was lost.
        reload();
    });
}

int ProjectListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : projectCount() + (m_hasAddRow ? 1 : 0);
}

QVariant ProjectListModel::data(const QModelIndex& index, int role) const {
    static const ProjectMeta NONE;
    const bool isProject = index.isValid() && index.row() < projectCount();
    // The add row and invalid indexes read from an empty record, so the roles need no check of
    // their own. With three projects, row 3 is the add row.
    const ProjectMeta& project = isProject ? m_projects[size_t(index.row())] : NONE;
    switch (role) {
    case IsProject:
        return isProject;
    case Uuid:
        return project.uuid;
    case Name:
        return project.name;
    case Description:
        return project.description;
    case ImageUuid:
        return project.imageUuid;
    case Modified:
        return BrowserFeedback::shortDateAndTime(project.getLastModified());
    case Owned:
        return project.getCurrentAccess() == AccessControll::OWNER;
    case Access:
        return AccessControllHelper::displayName(project.getCurrentAccess());
    case Trashed:
        return project.deleted;
    case Editable:
        return isProject && project.getCurrentAccess() != AccessControll::READER;
    case Busy:
        return m_changing.contains(project.uuid) || m_outdated.contains(project.uuid);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProjectListModel::roleNames() const {
    return {{IsProject, "isProject"}, {Uuid, "uuid"},         {Name, "name"},        {Description, "description"},
            {ImageUuid, "imageUuid"}, {Modified, "modified"}, {Owned, "owned"},      {Access, "access"},
            {Trashed, "trashed"},     {Busy, "busy"},         {Editable, "editable"}};
}

} // namespace lumetra
