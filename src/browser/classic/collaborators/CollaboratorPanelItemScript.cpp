/*
 * Carries out the two actions of a collaborator row, changing the access level and removing the
 * person, as requests to the server behind a progress dialog. A new level is shown at once and
 * corrected when the answer comes, while a removal leaves the row alone until the server has
 * confirmed it. The row never deletes itself: it emits `removed`, and the panel that made it takes
 * it out of its list.
 */
#include "browser/classic/collaborators/CollaboratorPanelItemScript.h"

#include "app/dialogs/UiDialogManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "browser/data/AccessControllHelper.h"
#include "browser/data/BrowserFeedback.h"
#include "browser/data/ProjectDetailRepository.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "CollaboratorPanelItemScript";

QPointer<DialogProgress> showProgress(QObject* context) {
    return UiDialogManager::ShowProgressLinear(context, uiText("project_detail_delete_collab_progress_body"),
                                               uiText("project_detail_delete_collab_progress_topic"),
                                               "hourglass_empty");
}

} // namespace

void CollaboratorPanelItemScript::onAccessOptionSelected(int option) {
    changeItemAccess(AccessControllHelper::getFromUIControll(option));
}

void CollaboratorPanelItemScript::changeItemAccess(AccessControll accessControll) {
    PcbLog::d(LOGTAG, "change item access flow initiated. new requested access: {0} [{1}]",
              PcbEnumParser::nameOf(accessControll), m_collaborator.ToSimpleLogString());
    // The captures are evaluated here, so the dialog is up before the request goes out, and
    // `before` holds the old level because `showAccess` has not overwritten it yet.
    const auto onAnswer = [this, progress = showProgress(this), before = m_collaborator](
                              const std::optional<ProjectCollaborator>& after, const QString& failure) {
        // The pointer is a `QPointer`, which turns null if the dialog has been destroyed before
        // the answer.
        if (progress)
            progress->Hide();
        // The level in the server's answer wins over the requested one. Without an answer the row
        // falls back: a reader who was to become an editor reads as a reader again.
        showAccess(after.value_or(before).getAccessControll());
        if (!after)
            BrowserFeedback::showFailure(uiText("project_access_not_changed"), failure);
    };
    showAccess(accessControll);
    // An existing collaborator's level is changed with the same call that the panel uses to invite
    // someone.
    ProjectDetailRepository(this).addCollaboratorToProject(m_collaborator.projectUuid, m_collaborator.user,
                                                           accessControll, onAnswer);
}

// Both the early display and the correction pass through here, so the stored level and the
// dropdown, which is derived from it, stay in step.
void CollaboratorPanelItemScript::showAccess(AccessControll access) {
    m_collaborator.setAccessControll(access);
    Q_EMIT accessChanged();
}

void CollaboratorPanelItemScript::onDeleteBtnClick() {
    PcbLog::d(LOGTAG, "remove item flow initiated.  [{0}]", m_collaborator.ToSimpleLogString());
    BrowserFeedback::confirm(this, uiText("project_detail_delete_collab_topic"),
                             uiText("project_detail_delete_collab_body"), [this] { removeItem(); });
}

void CollaboratorPanelItemScript::removeItem() {
    const auto onAnswer = [this, progress = showProgress(this)](RemoveCollabState state, const QString& failure) {
        if (progress)
            progress->Hide();
        // Listeners get `removed` for this one state. Any other one keeps the row and reports the
        // failure.
        if (state == RemoveCollabState::REMOVED)
            Q_EMIT removed();
        else
            BrowserFeedback::showFailure(uiText("project_collab_man_error_removing_collab_toast"), failure);
    };
    ProjectDetailRepository(this).removeCollaboratorFromProject(m_collaborator.projectUuid, m_collaborator.user,
                                                                onAnswer);
}

} // namespace lumetra
