#pragma once

#include "browser/data/ListLoaderDto.h"

#include <QObject>

#include <functional>
#include <memory>

namespace lumetra {

/// One project list as the server last gave it. Destroying the loader drops the load that is under way.
class ProjectLoader {
public:
    /// `additionalItems` is the number of rows that the view shows besides the projects.
    explicit ProjectLoader(ListLoaderDto listLoaderDto = {}, int additionalItems = 0)
        : m_listLoaderDto(listLoaderDto), m_additionalItems(additionalItems) {}

    /// Calls `loadingFinished` however the load ends, unless a later one overtakes it. A failure empties the list.
    void reloadProjects(std::function<void()> loadingFinished);
    bool isLoading() const { return m_loading; }
    /// A sentence for the user; empty unless the last load failed.
    const QString& failure() const { return m_failure; }

    const ListLoaderDto& listLoaderDto() const { return m_listLoaderDto; }
    const std::vector<ProjectMeta>& getProjects() const { return m_projectList; }
    int getTotalCount() const { return m_additionalItems + int(m_projectList.size()); }
    /// Null outside the list; 0 is the first project.
    const ProjectMeta* getItemAt(int position) const;
    bool isDataSetEmpty() const { return m_projectList.empty(); }

private:
    ListLoaderDto m_listLoaderDto;
    int m_additionalItems;
    std::vector<ProjectMeta> m_projectList;
    QString m_failure;
    bool m_loading = false;
    std::unique_ptr<QObject> m_request;
};

} // namespace lumetra
