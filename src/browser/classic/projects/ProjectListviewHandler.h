#pragma once

#include "browser/data/ProjectListModel.h"

#include <QPointer>
#include <QTimer>

namespace lumetra {

/// Pull-to-refresh for the list of project rows: the tip above the first row, and the reload.
class ProjectListviewHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::ProjectListModel* projects READ projects WRITE setProjects REQUIRED)
    Q_PROPERTY(LoadingTipStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString tipText READ tipText NOTIFY statusChanged)
    Q_PROPERTY(qreal tipHeight READ tipHeight CONSTANT)

public:
    enum class LoadingTipStatus { None, WaitRelease, WaitLoad, Loaded };
    Q_ENUM(LoadingTipStatus)

    ProjectListviewHandler();

    ProjectListModel* projects() const { return m_projects; }
    void setProjects(ProjectListModel* projects);
    LoadingTipStatus status() const { return m_status; }
    QString tipText() const;
    /// Also how far the list must be pulled.
    static qreal tipHeight() { return 100; }

    /// `pulled` is how far the first row lies below its place.
    Q_INVOKABLE void OnDraging(qreal pulled);
    Q_INVOKABLE void OnEndDrag();

Q_SIGNALS:
    void statusChanged();

private:
    void OnDataSourceRefreshFinished();
    void setStatus(LoadingTipStatus status);

    QPointer<ProjectListModel> m_projects;
    LoadingTipStatus m_status = LoadingTipStatus::None;
    QTimer m_loadedTipTimer;
};

} // namespace lumetra
