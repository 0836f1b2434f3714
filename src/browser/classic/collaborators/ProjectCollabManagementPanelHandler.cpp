/*
 * Runs the panel that lists a project's collaborators and invites new ones. Loading stores the
 * project and builds a row object for each collaborator, fetching the list when none came along.
 * An invitation goes from the address field to the server, and its success clears the field and
 * fetches the list afresh. Answers can arrive after another project has been loaded, so fetched
 * lists are checked against the current uuid before they are drawn.
 */
#include "browser/classic/collaborators/ProjectCollabManagementPanelHandler.h"

#include "app/dialogs/UiDialogManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "browser/classic/navigation/PanelLoader.h"
#include "browser/classic/projects/ProjectAndCollaboratorsHolder.h"
#include "browser/data/AccessControllHelper.h"
#include "browser/data/BrowserFeedback.h"
#include "browser/data/ListLoaderDto.h"
#include "browser/data/ProjectDetailRepository.h"
#include "sync/net/endpoints/ProjectEndpoints.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "ProjectCollabManagementPanelHandler";
} // namespace

ProjectCollabManagementPanelHandler::ProjectCollabManagementPanelHandler()
    : IPcbPanel(Panel::PROJECT_COLLAB_MANAGEMENT_PANEL) {
    connect(&m_emailInput, &PcbInputField::textChanged, this, &ProjectCollabManagementPanelHandler::onEmailChanged);
}

void ProjectCollabManagementPanelHandler::onLoaded(const PanelDataObject& data) {
    // The pointer form of `any_cast` gives null for any other content. The panel then keeps its
    // project and rows, and just the input part below is reset.
    if (const auto* holder = std::any_cast<ProjectAndCollaboratorsHolder>(&data)) {
        m_projectMeta = holder->projectMeta;
        reDrawItems(holder->collaborators);
        // Every project has an owner, so an empty list is one that had not arrived yet.
        if (holder->collaborators.empty())
            reloadItems([] {});
    }
    m_autocomplete.loadList();
    onClearClick();
    // Called directly as well, so that `changed` goes out for the new project name even if
    // clearing did not alter the text.
    onEmailChanged();
}

bool ProjectCollabManagementPanelHandler::onBackPressed() {
    onDoneClick();
    return true;
}

// The order has to agree with the option numbers, as `m_accessOption` is an index into this list:
// 0 is the editor, 1 the reader.
QStringList ProjectCollabManagementPanelHandler::accessNames() {
    return {AccessControllHelper::displayName(AccessControll::EDITOR),
            AccessControllHelper::displayName(AccessControll::READER)};
}

void ProjectCollabManagementPanelHandler::onEmailChanged() {
    // A chosen level belongs to one address. Once the text no longer yields one, the choice
    // returns to editor, so a level picked for one person does not carry over to the next.
    if (!hasAddress())
        m_accessOption = 0;
    Q_EMIT changed();
}

void ProjectCollabManagementPanelHandler::onDoneClick() {
    // No panel below reads a holder, but with no data at all the project panel would change to the user's own list.
    PanelLoader::Instance().close(panel(), ProjectAndCollaboratorsHolder{m_projectMeta, {}});
}

void ProjectCollabManagementPanelHandler::onAddClick() {
    const auto email = m_autocomplete.email();
    if (!email)
        return;
    PcbLog::d(LOGTAG, "processing add user with email: {0}", *email);
    const AccessControll access = AccessControllHelper::getFromUIControll(m_accessOption);
    PcbLog::d(LOGTAG, "selected ACL on UI: {0}", PcbEnumParser::nameOf(access));
    // The callable holds the dialog's pointer and is copied into the answer handler and on into
    // the reload, so whichever step comes last can close the dialog.
    const auto hideProgress = [progress = UiDialogManager::ShowProgressLinear(
                                   this, uiText("project_detail_add_collab_progress_body"),
                                   uiText("project_detail_add_collab_progress_topic"), "hourglass_empty")] {
        if (progress)
            progress->Hide();
    };
    const auto onAnswer = [this, hideProgress](const std::optional<ProjectCollaborator>& added,
                                               const QString& failure) {
        // A collaborator without a project uuid counts as a refusal, just like no collaborator at
        // all.
        if (!added || added->projectUuid.isEmpty()) {
            PcbLog::d(LOGTAG, "error addign collab to project, check your email ad try again ! {0}", failure);
            BrowserFeedback::showFailure(uiText("project_detail_add_collab_error"), failure);
            return hideProgress();
        }
        PcbLog::d(LOGTAG, "success addign collab to project.");
        // Emptying the field also resets the access option, through `onEmailChanged`.
        onClearClick();
        // The dialog stays up until the new list has been answered, so the invited person's row
        // appears as it closes.
        reloadItems(hideProgress);
    };
    ProjectDetailRepository(this).addCollaboratorToProject(m_projectMeta.uuid, *email, access, onAnswer);
}

// `onFinished` runs for a list and for a failure alike, which callers rely on to close their
// dialog. A failure leaves the present rows standing.
void ProjectCollabManagementPanelHandler::reloadItems(const std::function<void()>& onFinished) {
    const auto onList = [this, onFinished,
                         uuid = m_projectMeta.uuid](const std::vector<ProjectCollaborator>& collaborators) {
        onFinished();
        // If project A's list arrives after B was loaded, the uuids differ and the list is
        // dropped, but `onFinished` has run by then.
        if (uuid == m_projectMeta.uuid)
            reDrawItems(collaborators);
    };
    ProjectCollaboratorNetworkDataSource::getList(
        m_projectMeta.uuid, {this, onList, [onFinished](qint64, const QString&) { onFinished(); }});
}

void ProjectCollabManagementPanelHandler::reDrawItems(const std::vector<ProjectCollaborator>& collaborators) {
    // The member is emptied before the old rows are scheduled for deletion, and `deleteLater` lets
    // a row that is still running its own code finish first.
    for (auto* item : std::exchange(m_listItems, {}))
        item->deleteLater();
    for (const ProjectCollaborator& collaborator : collaborators) {
        auto* item = new CollaboratorPanelItemScript(collaborator, this);
        // The connection ends with the row, so the captured pointer cannot outlive it.
        connect(item, &CollaboratorPanelItemScript::removed, this,
                [this, item] { forceRemoveCollaboratorFromList(item); });
        m_listItems.append(item);
    }
    Q_EMIT itemsChanged();
}

// Reached from the row's own `removed` signal, so the row must survive until that call has
// returned. `deleteLater` postpones the deletion to the event loop, which is also why `item` can
// still be read below.
void ProjectCollabManagementPanelHandler::forceRemoveCollaboratorFromList(CollaboratorPanelItemScript* item) {
    m_listItems.removeOne(item);
    item->deleteLater();
    Q_EMIT itemsChanged();
    // Whoever has left the project can no longer see it, here or in a panel below.
    if (item->collaborator().user == LoginDataHolder::Instance().pcbUser())
        PanelLoader::Instance().load(Panel::PROJECTS, ListLoaderDto{ProjectListType::RECEIVED});
}

// A null item counts as no access and gives an empty text. Owner and admin are the fixed levels
// and show their name, while the remaining ones return an empty string.
QString ProjectCollabManagementPanelHandler::accessIndicator(CollaboratorPanelItemScript* item) {
    const AccessControll access = item ? item->collaborator().getAccessControll() : AccessControll::NO_ACCESS;
    const bool isFixed = access == AccessControll::OWNER || access == AccessControll::ADMIN;
    return isFixed ? AccessControllHelper::displayName(access) : QString();
}

} // namespace lumetra
