/*
 * Serves the collaborators of one project as list rows and carries out invitations, level changes
 * and removals. A change sets the busy flag and goes to the repository, and its answer clears the
 * flag before it touches the rows. Answers can arrive after another project has been opened, so
 * they compare the uuid they were sent for with the current one. What the user may do follows from
 * the user's own row, so `canInvite` is false until the list has loaded.
 */
#include "browser/settings/ProjectPermissions.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "browser/data/AccessControllHelper.h"
#include "browser/data/BrowserFeedback.h"
#include "browser/data/ProjectDetailRepository.h"
#include "sync/net/endpoints/ProjectEndpoints.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

constexpr qreal ROW_HEIGHT = 56;
constexpr qreal ROW_SPACING = 25;
/// What the section needs besides its list.
constexpr qreal SECTION_FRAME = 190;

bool isSelf(const ProjectCollaborator& collaborator) {
    return collaborator.user == LoginDataHolder::Instance().pcbUser();
}

} // namespace

// The uuid changes first, so answers for the last project no longer match. `m_busy` stays as it
// is: a change still under way clears it when its answer comes.
void ProjectPermissions::startOver(const QString& projectUuid) {
    m_projectUuid = projectUuid;
    m_request.reset();
    m_failed = false;
    cancelInvitation();
    UpdateCollaboratorList({});
}

void ProjectPermissions::LoadCollaborators() {
    const auto onError = [this](qint64, const QString&) {
        ToastManager::Instance().show(uiText("project_detail_error_loading_collaborators_text"));
        m_failed = true;
        Q_EMIT changed();
    };
    m_failed = false;
    // Replacing the context destroys the old one, so a load started earlier can no longer fill the
    // list.
    m_request = std::make_unique<QObject>();
    Q_EMIT changed();
    ProjectCollaboratorNetworkDataSource::getList(
        m_projectUuid, {m_request.get(), std::bind_front(&ProjectPermissions::UpdateCollaboratorList, this), onError});
}

void ProjectPermissions::UpdateCollaboratorList(std::vector<ProjectCollaborator> collaborators) {
    beginResetModel();
    m_collaborators = std::move(collaborators);
    endResetModel();
    // `canInvite` and `createdByText` are worked out from the list, so they need this signal
    // besides the model's reset.
    Q_EMIT changed();
}

// Three rows want 56 * 3 + 25 * 2 = 218; with a `parentHeight` of 400 only 400 - 190 = 210 is
// left, so the list gets 210 and scrolls. No rows would give -25, which the lower bound lifts to
// 56, the height of one row.
qreal ProjectPermissions::CalculateIdealSize(int rows, qreal parentHeight) {
    const qreal ideal = std::max(ROW_HEIGHT, ROW_HEIGHT * rows + ROW_SPACING * (rows - 1));
    return std::min(ideal, parentHeight - SECTION_FRAME);
}

void ProjectPermissions::OnInviteSomeoneButtonClicked() {
    m_inviteActive = true;
    Q_EMIT changed();
    Q_EMIT m_inviteEmail.focusRequested();
}

void ProjectPermissions::cancelInvitation() {
    m_inviteActive = false;
    m_inviteOption = 0;
    m_inviteEmail.reset();
    Q_EMIT changed();
}

TextValidator ProjectPermissions::inviteAddressValidator() {
    return [isAddress = NewPcbEmailValidator()](const QString& text) { return isAddress(text.trimmed()); };
}

void ProjectPermissions::AddNewCollaborator() {
    // An address that cannot be anybody's would only come back as "nobody has an account".
    if (m_busy || !m_inviteActive || !m_inviteEmail.IsValid())
        return;
    // A refusal goes to the address field while the invitation of the same project is still open,
    // and to a message otherwise. A success for a project no longer shown only clears the busy
    // flag.
    const auto onAnswer = [this, uuid = m_projectUuid](const std::optional<ProjectCollaborator>& added,
                                                       const QString& failure) {
        setBusy(false);
        const bool isFormShown = uuid == m_projectUuid && m_inviteActive;
        if (added && uuid == m_projectUuid) {
            cancelInvitation();
            LoadCollaborators();
        } else if (!added && isFormShown) {
            m_inviteEmail.reject(failure);
        } else if (!added) {
            BrowserFeedback::showFailure(uiText("project_invitation_failed"), failure);
        }
    };
    setBusy(true);
    // The option counts from the second level, so option 0 is sent as 1 and option 2 as 3.
    ProjectDetailRepository(this).addCollaboratorToProject(m_projectUuid, m_inviteEmail.text().trimmed(),
                                                           AccessControll(m_inviteOption + 1), onAnswer);
}

void ProjectPermissions::ModifyAccessForCollaborator(int row, int level) {
    // `data` returns an empty value for a row outside the list, which reads as false, so the
    // access to `m_collaborators` below stays in range.
    if (m_busy || !data(index(row), CanChangeLevel).toBool() || level == data(index(row), Level).toInt())
        return;
    const ProjectCollaborator before = m_collaborators[size_t(row)];
    const auto onAnswer = [this, before](const std::optional<ProjectCollaborator>& after, const QString& failure) {
        setBusy(false);
        showLevel(before, after.value_or(before).getAccessControll());
        if (!after)
            BrowserFeedback::showFailure(uiText("project_access_not_changed"), failure);
    };
    setBusy(true);
    // The new level shows before the answer. On a refusal `after` is empty, and `value_or(before)`
    // puts the old level back.
    showLevel(before, AccessControll(level));
    ProjectDetailRepository(this).addCollaboratorToProject(before.projectUuid, before.user, AccessControll(level),
                                                           onAnswer);
}

void ProjectPermissions::showLevel(const ProjectCollaborator& collaborator, AccessControll level) {
    // Searched by user, because the list may have been reloaded since and the row may have moved.
    const auto shown = std::ranges::find(m_collaborators, collaborator.user, &ProjectCollaborator::user);
    if (shown == m_collaborators.end() || collaborator.projectUuid != m_projectUuid)
        return;
    shown->setAccessControll(level);
    const QModelIndex row = index(int(shown - m_collaborators.begin()));
    // The other roles need no update: they rest on names and on the user's own level, and the
    // user's own row cannot be changed this way.
    Q_EMIT dataChanged(row, row, {Level});
}

void ProjectPermissions::DeleteCollaborator(int row) {
    if (m_busy || !data(index(row), CanRemove).toBool())
        return;
    // A copy, since the list can be replaced while the question is open.
    const ProjectCollaborator collaborator = m_collaborators[size_t(row)];
    const bool leaves = isSelf(collaborator);
    BrowserFeedback::confirm(this,
                             leaves ? uiText("project_leave_title") : uiText("project_detail_delete_collab_topic"),
                             leaves ? uiText("project_leave_body") : uiText("project_detail_delete_collab_body"),
                             [this, collaborator] { remove(collaborator); });
}

void ProjectPermissions::remove(const ProjectCollaborator& collaborator) {
    const auto onAnswer = [this, collaborator](RemoveCollabState state, const QString& failure) {
        setBusy(false);
        if (state == RemoveCollabState::ERROR)
            return BrowserFeedback::showFailure(uiText("project_collab_man_error_removing_collab_toast"), failure);
        // The removal has succeeded, but the page shows another project by now, whose list stays
        // untouched.
        if (collaborator.projectUuid != m_projectUuid)
            return;
        if (isSelf(collaborator))
            Q_EMIT userLeftProject();
        else
            LoadCollaborators();
    };
    setBusy(true);
    ProjectDetailRepository(this).removeCollaboratorFromProject(collaborator.projectUuid, collaborator.user, onAnswer);
}

void ProjectPermissions::setBusy(bool busy) {
    m_busy = busy;
    Q_EMIT changed();
}

QStringList ProjectPermissions::levelNames() {
    using enum AccessControll;
    QStringList names;
    // The order must follow the numbers of the enum, since levels pass through the model as plain
    // ints.
    for (const AccessControll level : {OWNER, EDITOR, READER, ADMIN})
        names << AccessControllHelper::displayName(level);
    return names;
}

AccessControll ProjectPermissions::ownAccess() const {
    const auto own = std::ranges::find_if(m_collaborators, isSelf);
    return own == m_collaborators.end() ? AccessControll::NO_ACCESS : own->getAccessControll();
}

bool ProjectPermissions::canInvite() const {
    return ownAccess() == AccessControll::OWNER || ownAccess() == AccessControll::ADMIN;
}

QString ProjectPermissions::createdByText() const {
    const auto owner = ProjectDetailRepository::getOwner(m_collaborators);
    return owner ? owner->user.name + " (" + owner->user.email + ')' : QString();
}

int ProjectPermissions::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_collaborators.size());
}

QVariant ProjectPermissions::data(const QModelIndex& index, int role) const {
    if (!hasIndex(index.row(), 0))
        return {};
    const ProjectCollaborator& collaborator = m_collaborators[size_t(index.row())];
    // Only `OWNER` counts here. An `ADMIN` can invite, but can neither change levels nor remove
    // others.
    const bool ownsProject = ownAccess() == AccessControll::OWNER;
    switch (role) {
    case Name:
        return collaborator.user.name;
    case Email:
        return collaborator.user.email;
    case ImageUuid:
        return collaborator.user.imageUuid;
    case Level:
        return int(collaborator.getAccessControll());
    case IsSelf:
        return isSelf(collaborator);
    case CanChangeLevel:
        return ownsProject && !isSelf(collaborator);
    // On the owner's own row true != true is false, so the owner cannot leave; on a reader's own
    // row false != true allows it.
    case CanRemove:
        // The owner removes others; everybody else can only leave.
        return ownsProject != isSelf(collaborator);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProjectPermissions::roleNames() const {
    return {{Name, "name"},          {Email, "email"},   {ImageUuid, "imageUuid"},
            {Level, "level"},        {IsSelf, "isSelf"}, {CanChangeLevel, "canChangeLevel"},
            {CanRemove, "canRemove"}};
}

} // namespace lumetra
