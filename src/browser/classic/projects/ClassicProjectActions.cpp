/*
 * Sends a deletion or restoration to the repository and turns its answer into a failure message or
 * a callback. Both requests pass through waiting, which opens the progress dialog before the
 * request goes out and returns the function that takes the answer. That function reports an error
 * itself and hands any other state on to a filter, which lets through only what fits the request.
 */
#include "browser/classic/projects/ClassicProjectActions.h"

#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "base/PcbResourceManager.h"
#include "browser/classic/navigation/PanelLoader.h"
#include "browser/data/BrowserFeedback.h"
#include "browser/data/ListLoaderDto.h"
#include "browser/data/ProjectDetailRepository.h"

namespace lumetra::ClassicProjectActions {

namespace {

/// Opens the progress dialog, which the answer closes.
ProjectDetailRepository::OnCompleted<DeletionState> waiting(QObject* context, const QString& title, const QString& body,
                                                            const QString& failedText,
                                                            std::function<void(DeletionState)> onState) {
    const auto progress = UiDialogManager::ShowProgressLinear(context, body, title, "hourglass_empty");
    // The answer comes after waiting has returned, so the text and the callback are held by value.
    return [progress, failedText, onState = std::move(onState)](DeletionState state, const QString& failure) {
        if (progress)
            progress->Hide();
        if (state == DeletionState::ERROR)
            BrowserFeedback::showFailure(failedText, failure);
        else
            onState(state);
    };
}

} // namespace

void deleteProject(QObject* context, const ProjectMeta& project, const std::function<void(DeletionState)>& onDeleted) {
    const auto onState = [onDeleted](DeletionState state) {
        // RESTORED is no outcome of a deletion, so the progress dialog closes and nothing else
        // happens.
        if (state != DeletionState::RESTORED)
            onDeleted(state);
    };
    ProjectDetailRepository(context).deleteProjectMeta(
        project, waiting(context, uiText("project_detail_delete_progress_title"),
                         uiText("project_detail_delete_progress_body"), uiText("project_not_deleted"), onState));
}

void showOutcome(DeletionState state) {
    // Only REMOVED leads to the trash, the list from which a project goes for good; MOVED_TO_TRASH
    // and the unchanged case lead to the user's own list.
    const bool removed = state == DeletionState::REMOVED;
    ToastManager::Instance().show(removed ? uiText("project_detail_delete_removed")
                                  : state == DeletionState::MOVED_TO_TRASH
                                      ? uiText("project_detail_delete_moved_to_trash")
                                      : uiText("project_detail_delete_no_changes"));
    PanelLoader::Instance().load(Panel::PROJECTS,
                                 ListLoaderDto{removed ? ProjectListType::TRASHED : ProjectListType::OWN});
}

void restoreProject(QObject* context, const ProjectMeta& project, const std::function<void()>& onRestored) {
    const auto onState = [onRestored](DeletionState state) {
        // States other than RESTORED and ERROR end quietly, without onRestored.
        if (state == DeletionState::RESTORED)
            onRestored();
    };
    ProjectDetailRepository(context).restoreProjectMeta(
        project, waiting(context, uiText("project_detail_restore_progress_title"),
                         uiText("project_detail_restore_progress_body"), uiText("project_not_restored"), onState));
}

} // namespace lumetra::ClassicProjectActions
