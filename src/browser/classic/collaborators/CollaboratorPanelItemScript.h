#pragma once

#include "protocol/ProjectCollaborator.h"

#include <QObject>
#include <QQmlEngine>

namespace lumetra {

/// One row of the classic collaborator panel, which changes that collaborator's access or removes them.
class CollaboratorPanelItemScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The collaborator panel makes its rows")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString imageUuid READ imageUuid CONSTANT)
    Q_PROPERTY(bool isOwner READ isOwner CONSTANT)
    /// What the dropdown shows: 1 for a reader, else 0.
    Q_PROPERTY(int accessOption READ accessOption NOTIFY accessChanged)

public:
    explicit CollaboratorPanelItemScript(ProjectCollaborator collaborator, QObject* parent = nullptr)
        : QObject(parent), m_collaborator(std::move(collaborator)) {}

    const ProjectCollaborator& collaborator() const { return m_collaborator; }
    const QString& name() const { return m_collaborator.user.name; }
    const QString& email() const { return m_collaborator.user.email; }
    const QString& imageUuid() const { return m_collaborator.user.imageUuid; }
    bool isOwner() const { return m_collaborator.getAccessControll() == AccessControll::OWNER; }
    int accessOption() const { return m_collaborator.getAccessControll() == AccessControll::READER ? 1 : 0; }

    Q_INVOKABLE void onAccessOptionSelected(int option);
    /// A refusal is reported, and the row shows the level that it had.
    void changeItemAccess(AccessControll accessControll);
    /// Asks first.
    Q_INVOKABLE void onDeleteBtnClick();

Q_SIGNALS:
    void accessChanged();
    /// The server has removed the collaborator; the panel is to drop this row.
    void removed();

private:
    void removeItem();
    void showAccess(AccessControll access);

    ProjectCollaborator m_collaborator;
};

} // namespace lumetra
