/*
 * Fetches one project list and keeps either the projects or the reason why there are none. State
 * is settled before the caller is told.
 */
#include "browser/data/ProjectLoader.h"

#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra {

void ProjectLoader::reloadProjects(std::function<void()> loadingFinished) {
    // Holds `this`, so the loader must stay at its address while a load is under way.
    const auto finish = [this, loadingFinished = std::move(loadingFinished)](std::vector<ProjectMeta> projects,
                                                                             const QString& failure = {}) {
        m_projectList = std::move(projects);
        m_failure = failure;
        m_loading = false;
        // Last, because the callback reads the list, the failure and the loading flag.
        loadingFinished();
    };
    m_loading = true;
    m_failure.clear();
    // Destroys the previous context object, and with it the claim of an earlier load to report.
    m_request = std::make_unique<QObject>();
    ProjectListNetworkDataSource::getList(m_listLoaderDto.projectListType,
                                          {m_request.get(), finish, [finish](qint64 code, const QString& text) {
                                               finish({}, ClientErrors::describe(code, text));
                                           }});
}

const ProjectMeta* ProjectLoader::getItemAt(int position) const {
    return position >= 0 && position < std::ssize(m_projectList) ? &m_projectList[size_t(position)] : nullptr;
}

} // namespace lumetra
