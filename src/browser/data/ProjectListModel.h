#pragma once

#include "browser/data/ProjectDetailRepository.h"
#include "browser/data/ProjectLoader.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QSet>

namespace lumetra {

/// One of the user's project lists, and what can be done to its projects. Every change ends with a reload; until that
/// has arrived the project is busy and takes no other action.
class ProjectListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's controller holds it")
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(int projectCount READ projectCount NOTIFY stateChanged)
    Q_PROPERTY(bool canAddProject READ canAddProject NOTIFY stateChanged)

public:
    enum Role {
        IsProject = Qt::UserRole,
        Uuid,
        Name,
        Description,
        ImageUuid,
        Modified,
        Owned,
        Access,
        Trashed,
        Busy,
        Editable
    };
    /// `AddRow` ends the user's own list with a row that is no project.
    enum class Ending { Plain, AddRow };

    explicit ProjectListModel(Ending ending = Ending::Plain) : m_ending(ending) {}

    /// Loads that list. The rows of another list go at once, and so does its reply if it is still to come.
    void show(ListLoaderDto list);
    /// The rows stay meanwhile, and so does the view's position.
    Q_INVOKABLE void reload();

    bool isLoading() const { return m_loader.isLoading(); }
    const QString& errorText() const { return m_loader.failure(); }
    int projectCount() const { return int(m_projects.size()); }
    bool canAddProject() const { return m_loader.listLoaderDto().showAddProjectBtn(); }
    const std::vector<ProjectMeta>& projects() const { return m_projects; }
    /// Null for a project that is not listed, or busy.
    const ProjectMeta* available(const QString& uuid) const;

    Q_INVOKABLE void OpenProject(const QString& uuid);
    Q_INVOKABLE void DuplicateProject(const QString& uuid);
    /// Moves a live project to the trash; one that is there is removed for good, after a question.
    Q_INVOKABLE void DeleteProject(const QString& uuid);
    Q_INVOKABLE void RestoreProject(const QString& uuid);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void stateChanged();

private:
    using Done = std::function<void(const QString& failure)>;

    void change(const QString& uuid, const QString& doneText, const QString& failedText,
                const std::function<void(const ProjectMeta&, const Done&)>& request);
    void sendDelete(const QString& uuid, const QString& doneText);
    void onLoaded();
    void replaceProjects(const std::vector<ProjectMeta>& projects);
    void setAddRow(bool shown);
    void announceRows();

    Ending m_ending;
    ProjectLoader m_loader;
    ProjectDetailRepository m_repository{this};
    std::vector<ProjectMeta> m_projects;
    bool m_hasAddRow = false;
    /// The projects whose change is not answered yet, and those whose rows are older than the answer.
    QSet<QString> m_changing;
    QSet<QString> m_outdated;
};

} // namespace lumetra
