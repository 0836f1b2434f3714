#pragma once

#include "browser/classic/navigation/IPcbPanel.h"
#include "browser/data/ProjectListModel.h"

namespace lumetra {

struct ProjectEdits;

/// One of the user's project lists in the classic main menu, in one of three views, and the actions on its projects.
class ProjectPanelHandler : public lumetra::IPcbPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::ProjectListModel* projects READ projects CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY listChanged)
    /// The `icon`, `title` and `text` for a list without projects.
    Q_PROPERTY(QVariantMap emptyState READ emptyState NOTIFY listChanged)
    /// It is kept from one run to the next.
    Q_PROPERTY(View view MEMBER m_view WRITE setView NOTIFY viewChanged)

public:
    enum class View { Cards, Tiles, Rows };
    Q_ENUM(View)

    ProjectPanelHandler();

    /// A `ListLoaderDto` names the list, no data means the user's own, and any other data keeps the list.
    void onLoaded(const PanelDataObject& data) override;
    /// Reloads the list of the scene's project panel, if there is one.
    static void reloadProjectList();

    ProjectListModel* projects() { return &m_projects; }
    const ListLoaderDto& listLoaderDto() const { return m_listLoaderDto; }
    QString title() const;
    QVariantMap emptyState() const;
    void setView(View view);

    Q_INVOKABLE void onAddProjectBtnClick();
    // These do nothing for a project that is not listed, or busy.
    Q_INVOKABLE void onCardClicked(const QString& uuid);
    Q_INVOKABLE void OnArrowRightClicked(const QString& uuid);
    Q_INVOKABLE void OnDeleteBtnClicked(const QString& uuid);
    Q_INVOKABLE void OnShareBtnClicked(const QString& uuid);
    Q_INVOKABLE void OnRenameBtnClicked(const QString& uuid);
    Q_INVOKABLE void OnInfoBtnClicked(const QString& uuid);
    Q_INVOKABLE void onRestoreBtnClicked(const QString& uuid);

Q_SIGNALS:
    void listChanged();
    void viewChanged();
    void projectCreated();

private:
    void pushProjectData(const QString& name);
    void offerUndo(const ProjectMeta& project);
    void showInfo(const ProjectMeta& project, const ProjectEdits& pending);

    ListLoaderDto m_listLoaderDto;
    ProjectListModel m_projects;
    View m_view;
    /// Set while the info dialog has made way for a panel. It gets the record that the panel closes with, if any.
    std::function<void(const ProjectMeta* newer)> m_resumeInfo;
};

} // namespace lumetra
