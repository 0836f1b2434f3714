#pragma once

#include "app/widgets/PcbInputField.h"
#include "protocol/ProjectCollaborator.h"

#include <QAbstractListModel>

#include <memory>

namespace lumetra {

/// The collaborators of the project whose settings are open, and the row that invites another. One change runs at a
/// time, and a refused one leaves the rows as they were.
class ProjectPermissions : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The project settings hold it")
    /// In the order of `AccessControll`. An invitation offers all but the first.
    Q_PROPERTY(QStringList levelNames READ levelNames CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* inviteEmail READ inviteEmail CONSTANT)
    Q_PROPERTY(int inviteOption MEMBER m_inviteOption NOTIFY changed)
    Q_PROPERTY(bool inviteActive READ isInviteActive NOTIFY changed)
    Q_PROPERTY(bool canInvite READ canInvite NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY changed)
    Q_PROPERTY(QString createdByText READ createdByText NOTIFY changed)

public:
    enum Role { Name = Qt::UserRole, Email, ImageUuid, Level, IsSelf, CanChangeLevel, CanRemove };

    /// Forgets the last project's collaborators and invitation.
    void startOver(const QString& projectUuid);
    Q_INVOKABLE void LoadCollaborators();
    void UpdateCollaboratorList(std::vector<ProjectCollaborator> collaborators);

    /// The height of the list in a section with so much room; it scrolls when the rows need more.
    Q_INVOKABLE static qreal CalculateIdealSize(int rows, qreal parentHeight);

    Q_INVOKABLE void OnInviteSomeoneButtonClicked();
    Q_INVOKABLE void cancelInvitation();
    Q_INVOKABLE void AddNewCollaborator();
    /// `level` is an `AccessControll`.
    Q_INVOKABLE void ModifyAccessForCollaborator(int row, int level);
    /// Asks first. The user's own row leaves the project.
    Q_INVOKABLE void DeleteCollaborator(int row);

    static QStringList levelNames();
    PcbInputField* inviteEmail() { return &m_inviteEmail; }
    bool isInviteActive() const { return m_inviteActive; }
    bool canInvite() const;
    bool isBusy() const { return m_busy; }
    QString createdByText() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void changed();
    void userLeftProject();

private:
    /// The address goes out trimmed, so a space typed around it is no fault.
    static TextValidator inviteAddressValidator();
    AccessControll ownAccess() const;
    void showLevel(const ProjectCollaborator& collaborator, AccessControll level);
    void remove(const ProjectCollaborator& collaborator);
    void setBusy(bool busy);

    QString m_projectUuid;
    std::vector<ProjectCollaborator> m_collaborators;
    PcbInputField m_inviteEmail{inviteAddressValidator(), PcbInputField::ContentType::EmailAddress};
    int m_inviteOption = 0;
    bool m_inviteActive = false;
    bool m_busy = false;
    bool m_failed = false;
    /// The context of the load under way; the next load drops it.
    std::unique_ptr<QObject> m_request;
};

} // namespace lumetra
