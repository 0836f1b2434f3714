#pragma once

#include "browser/classic/projects/ProjectAndCollaboratorsHolder.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// A row with the avatars of a project's collaborators. When there are too many, a "+N" button takes the last place.
class SharedWithPanelHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Each has `name` and `imageUuid`.
    Q_PROPERTY(QVariantList avatars READ avatars NOTIFY changed)
    /// Empty while all fit.
    Q_PROPERTY(QString plusMembersText READ plusMembersText NOTIFY changed)

public:
    static constexpr int MAX_VISIBLE_COLLABS = 5;

    /// Another project's avatars are forgotten.
    void onLoaded(const ProjectMeta& projectMeta);
    void onCollaboratorsLoaded(const std::vector<ProjectCollaborator>& collaborators);

    QVariantList avatars() const;
    QString plusMembersText() const;

    Q_INVOKABLE void onAvatarClick(int index) const;
    Q_INVOKABLE void onAddCollabBtnClick() const;

Q_SIGNALS:
    void changed();

protected:
    int count() const { return int(m_holder.collaborators.size()); }

    int m_maxVisibleCollabs = MAX_VISIBLE_COLLABS;

private:
    int visibleCount() const { return count() > m_maxVisibleCollabs ? m_maxVisibleCollabs - 1 : count(); }

    ProjectAndCollaboratorsHolder m_holder;
};

/// The row of the info views: its length is the view's choice, and a divider sets the first avatar apart.
class SharedWithLongPanelHandler : public lumetra::SharedWithPanelHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxVisibleCollabs READ maxVisibleCollabs WRITE setMaxVisibleCollabs NOTIFY changed)
    Q_PROPERTY(bool dividerShown READ isDividerShown NOTIFY changed)

public:
    int maxVisibleCollabs() const { return m_maxVisibleCollabs; }
    void setMaxVisibleCollabs(int maximum);
    bool isDividerShown() const { return count() >= 2; }

    Q_INVOKABLE void showList();

Q_SIGNALS:
    /// Before the collaborator panel opens, so that a dialog can get out of its way.
    void listRequested();
};

} // namespace lumetra
