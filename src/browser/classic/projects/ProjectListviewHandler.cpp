/*
 * Steps the tip through its states: a far enough pull gives WaitRelease, letting go gives WaitLoad
 * and reloads, and the end of the load gives Loaded until the timer returns it to None.
 */
#include "browser/classic/projects/ProjectListviewHandler.h"

#include "base/PcbResourceManager.h"

namespace lumetra {

using enum ProjectListviewHandler::LoadingTipStatus;

ProjectListviewHandler::ProjectListviewHandler() {
    m_loadedTipTimer.setSingleShot(true);
    m_loadedTipTimer.setInterval(std::chrono::milliseconds(700));
    connect(&m_loadedTipTimer, &QTimer::timeout, this, [this] { setStatus(None); });
}

void ProjectListviewHandler::setProjects(ProjectListModel* projects) {
    m_projects = projects;
    if (projects)
        connect(projects, &ProjectListModel::stateChanged, this, &ProjectListviewHandler::OnDataSourceRefreshFinished);
}

QString ProjectListviewHandler::tipText() const {
    switch (m_status) {
    case WaitRelease:
        return uiText("listview_release_to_refresh");
    case WaitLoad:
        return uiText("listview_loading");
    case Loaded:
        return uiText("listview_refresh_succeed");
    default:
        return {};
    }
}

void ProjectListviewHandler::OnDraging(qreal pulled) {
    // A pull of exactly 100 is still None, 101 is WaitRelease; while loading or showing success,
    // dragging changes nothing.
    if (m_status == None || m_status == WaitRelease)
        setStatus(pulled > tipHeight() ? WaitRelease : None);
}

void ProjectListviewHandler::OnEndDrag() {
    if (m_status != WaitRelease)
        return;
    // The status is set before the reload, as OnDataSourceRefreshFinished ignores state changes
    // outside WaitLoad.
    setStatus(WaitLoad);
    m_projects->reload();
}

void ProjectListviewHandler::OnDataSourceRefreshFinished() {
    if (m_status != WaitLoad || m_projects->isLoading())
        return;
    // A failed load drops the tip without claiming success.
    if (!m_projects->errorText().isEmpty())
        return setStatus(None);
    setStatus(Loaded);
    m_loadedTipTimer.start();
}

void ProjectListviewHandler::setStatus(LoadingTipStatus status) {
    if (std::exchange(m_status, status) != status)
        Q_EMIT statusChanged();
}

} // namespace lumetra
