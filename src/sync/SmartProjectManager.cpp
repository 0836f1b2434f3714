/*
 * Holds the open project with its snippets, sync information and errors, and runs the loads and
 * syncs that keep them current. Local edits go from `saveSnippet` to the push queue, whose signals
 * bring back new sync information, uuid clashes and dropped edits. A load and a sync share
 * `m_sync`, the context of their callbacks, so at most one of them is alive and resetting it
 * silences the replies still to come. `m_loading` marks the syncs that are loads; it decides where
 * errors are recorded and keeps `syncProjectNow` from replacing a load that takes long.
 */
#include "sync/SmartProjectManager.h"

#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "model/elements/Board.h"
#include "model/layers/LayerManager.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/SceneManager.h"
#include "sync/ProjectDrawer.h"
#include "sync/ProjectLoadedUIHandler.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectLoader.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/VitalsEndpoints.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "SmartProjectManager";
constexpr int COVER_JPEG_QUALITY = 59;
constexpr int MAX_TIMEOUT_DOUBLINGS = 4;

void resetDesign() {
    const PCBElementsHolder::Batch batch;
    PCBElementsHolder::Instance().clearElements(true);
    Board::Instance().resetBoard();
    LayerManager::Instance().reset();
}

void switchToEditor(const QString& scene) {
    LayerManager::Instance().resetSelection();
    SceneManager::Instance().loadScene(scene);
}

} // namespace

SmartProjectManager::SmartProjectManager(PushableContainer& queue) : m_queue(queue) {
    connect(&queue, &PushableContainer::pushed, this, [this](const QString& projectUuid, const SyncInfoV2& info) {
        // The queue also sends edits of projects that are not open, and their sync information
        // must not replace that of the open one.
        if (m_project && m_project->uuid == projectUuid)
            setSyncInfo(info);
    });
    connect(&queue, &PushableContainer::uuidTaken, this,
            [this](const SnippetPtr& snippet) { m_container.renewUuid(snippet); });
    connect(&queue, &PushableContainer::dropped, this, [this](const SnippetPtr& snippet) {
        m_container.invalidate(snippet);
        // Only marks that the board is out of date; the draw follows with a later `changed`, once
        // the queue rests.
        m_hasDroppedEdits = true;
    });
    connect(&queue, &PushableContainer::refused, this, &SmartProjectManager::onPushRefused);
    connect(&queue, &PushableContainer::changed, this, &SmartProjectManager::takeDroppedEditsOffTheBoard);
}

SmartProjectManager& SmartProjectManager::openProject(const ProjectMeta& project) {
    // The old project is closed first, with its own `projectChanged`, so replacing a project emits
    // the signal twice. The new one must be set before `adoptUnsentSnippets`, which picks the
    // queued edits by its uuid.
    clearProjectData();
    resetDesign();
    m_project = project;
    adoptUnsentSnippets();
    Q_EMIT projectChanged();
    return *this;
}

void SmartProjectManager::loadDataFromNetwork(bool wasOutOfSync, QObject* context, Callback onLoaded,
                                              Callback onError) {
    // Each of the two carries its function as the success callback. That is why the failure paths
    // below call `failed.succeed()`, which runs `onError`.
    const Callbacks<> loaded{context, std::move(onLoaded), {}};
    const Callbacks<> failed{context, std::move(onError), {}};
    // Drops the callbacks of a sync or load still running. If it was a load, `loadingFinished` is
    // emitted for it before the new `loadingStarted`.
    abandonSync();
    if (!m_project) {
        if (LoginDataHolder::Instance().isSpecialUserLogin()) {
            m_container.clearAll();
            resetDesign();
        }
        failed.succeed();
        return;
    }

    if (wasOutOfSync) {
        m_container.clearExceptSessionAndRedo();
        // The queued edits are added again because the server has not confirmed them, so the
        // download cannot be relied on to bring them.
        adoptUnsentSnippets();
    }
    m_loading = true;
    QObject* sync = onSyncStarted();
    Q_EMIT loadingStarted(m_project->name, wasOutOfSync ? uiText("editor_resync_loading_dialog_body")
                                                        : uiText("editor_loading_dialog_body"));

    const auto onSuccess = [this, wasOutOfSync, loaded] {
        // Draws while `m_loading` is still set, so that errors passed to `addError` during the
        // replay also land in `m_errorsWhileLoading`, which the summary below reads.
        ProjectDrawer::Instance().draw();
        onProjectLoadingFinished();
        if (!wasOutOfSync) {
            ProjectLoadedUIHandler::printResult(m_errorsWhileLoading);
            Q_EMIT statusMessage(ProjectLoadedUIHandler::statusMessage(m_errorsWhileLoading));
        }
        loaded.succeed();
    };
    const auto onFailure = [this, failed](qint64 code, const QString& text) {
        onProjectLoadingFinished();
        Q_EMIT statusMessage(uiText("project_loading_failed", ClientErrors::describe(code, text)));
        failed.succeed();
    };
    SmartProjectLoader::loadProjectFromScratch(m_project->uuid, wasOutOfSync, {sync, onSuccess, onFailure});
}

void SmartProjectManager::onProjectLoadingFinished() {
    m_loading = false;
    onSyncFinished();
    Q_EMIT loadingFinished();
}

void SmartProjectManager::switchToLayoutEditor() {
    switchToEditor(PcbLevels::LAYOUT_EDITOR_PG);
}

void SmartProjectManager::switchToSchematicEditor() {
    switchToEditor(PcbLevels::SCHEMATIC_EDITOR);
}

void SmartProjectManager::clearProjectData() {
    // Together with the reset of `m_onlineRequest`, this keeps replies meant for the closed
    // project from reaching the next one.
    abandonSync();
    m_timeoutsInARow = 0;
    m_onlineRequest.reset();
    m_container.clearAll();
    m_syncInfo.reset();
    m_editorPreference.reset();
    m_errors.clear();
    m_errorsWhileLoading.clear();
    m_onlineStateList.clear();
    // Signals only if a project was open, and only after everything is cleared, so that slots find
    // no remains of it.
    if (std::exchange(m_project, std::nullopt)) {
        Q_EMIT projectChanged();
        Q_EMIT onlineStateListChanged();
    }
}

void SmartProjectManager::updateProject(const ProjectMeta& project) {
    // A reply may arrive after another project was opened; its record is ignored.
    if (!m_project || m_project->uuid != project.uuid)
        return;
    m_project = project;
    Q_EMIT projectChanged();
}

void SmartProjectManager::setSyncInfo(const SyncInfoV2& syncInfo) {
    m_syncInfo = syncInfo;
    // The project's record carries a copy of the sync information, which is kept equal to
    // `m_syncInfo` here.
    if (m_project)
        m_project->syncInfoV2 = syncInfo;
}

bool SmartProjectManager::saveSnippet(const SnippetPtr& snippet) {
    PcbLog::d(LOGTAG, "saving snippet ...");
    if (!m_project) {
        PcbLog::d(LOGTAG, "### cant save snippet  ->>> no project in holder.");
        return false;
    }
    // The uuid goes along because the edit may still be queued when another project is open.
    m_queue.add(snippet, m_project->uuid);
    return true;
}

/// What is still queued from an earlier opening of this project belongs on its board.
void SmartProjectManager::adoptUnsentSnippets() {
    for (const PushableSnippet& entry : m_queue.pool()) {
        // An entry whose origin is no longer LOCAL has come back in a download and is left out.
        if (entry.projectUuid == m_project->uuid && entry.snippet->origin == SnippetOrigin::LOCAL) {
            // `applySnippet` skips a snippet marked as applied, so an edit from an earlier opening
            // would otherwise be missing from the emptied board.
            entry.snippet->alreadyApplied = false;
            m_container.add(entry.snippet);
        }
    }
}

void SmartProjectManager::onPushRefused() {
    Q_EMIT statusMessage(uiText("sync_edit_refused"));
    // Most likely the user's access has changed, and the editor should stop offering what will be refused.
    if (m_project)
        SmartProjectLoader::loadFullMetaFromNetwork(m_project->uuid, {this, {}, {}});
}

/// Waits for the queue to come to rest, so that a run of refusals costs one rebuild. A load replays when it ends.
void SmartProjectManager::takeDroppedEditsOffTheBoard() {
    // The order of the conditions matters: the flag stays set while the queue is busy. With three
    // refusals in a row, the first two `changed` signals find another push running, and the third
    // finds the queue empty and draws once.
    if ((m_queue.isEmpty() || m_queue.isHeld()) && std::exchange(m_hasDroppedEdits, false) && !m_loading)
        ProjectDrawer::Instance().draw();
}

qint64 SmartProjectManager::getLastLocalMillis() const {
    const SnippetPtr last = m_container.getLast();
    return last ? last->createdMillis : 0;
}

qint64 SmartProjectManager::getLastLocalSyncedSnippetMillis() const {
    // The result is where `loadSnippetsFromNetwork` starts its request; 0 stands for no synced
    // snippet.
    const SnippetPtr last = m_container.getLastLocalSynced();
    return last ? last->createdMillis : 0;
}

void SmartProjectManager::syncProjectNow() {
    if (!m_project)
        return;
    if (m_sync) {
        // A running load is never replaced from here, however long it takes; a plain sync is, once
        // it has timed out.
        if (m_loading || !isTimedOut()) {
            PcbLog::d(LOGTAG, "Another sync in progress, waiting for finish.");
            return;
        }
        PcbLog::d(LOGTAG, "sync finished. TIMED OUT");
        ++m_timeoutsInARow;
    }
    const auto finish = [this] {
        // Any reply, even a failure, ends the run of time-outs, so the threshold falls back to its
        // plain value.
        m_timeoutsInARow = 0;
        ProjectDrawer::Instance().draw();
        onSyncFinished();
    };
    const auto fail = [this, finish](qint64 code, const QString& text) {
        Q_EMIT syncFailed(code, text);
        // A failed sync is finished like a good one: snippets stored before the failure are drawn,
        // and `syncFinished` still follows `syncFailed`.
        finish();
    };
    SmartProjectLoader::reloadProject(m_project->uuid, {onSyncStarted(), finish, fail});
}

QObject* SmartProjectManager::onSyncStarted() {
    PcbLog::d(LOGTAG, "sync started.");
    // Replacing the object destroys the context of a timed-out sync, so its late replies call
    // nothing.
    m_sync = std::make_unique<QObject>();
    m_syncClock.start();
    return m_sync.get();
}

void SmartProjectManager::onSyncFinished() {
    PcbLog::d(LOGTAG, "sync finished. ");
    PcbLog::d(LOGTAG, "@@@ Complete sync took {0} ms", m_syncClock.elapsed());
    m_sync.reset();
    Q_EMIT syncFinished();
}

/// Each time-out doubles the next one, or a page that takes longer than the threshold would never arrive.
bool SmartProjectManager::isTimedOut() const {
    // The shift binds tighter than the comparison. With a threshold T, the limit is T at first, 2T
    // after one time-out, 8T after three, and 16T from the fourth on.
    return m_syncClock.elapsed() > m_syncTimedoutThreshold.count() << std::min(m_timeoutsInARow, MAX_TIMEOUT_DOUBLINGS);
}

void SmartProjectManager::abandonSync() {
    // Unlike `onSyncFinished`, this emits no `syncFinished`; only an interrupted load is announced
    // as over.
    m_sync.reset();
    if (std::exchange(m_loading, false))
        Q_EMIT loadingFinished();
}

void SmartProjectManager::checkSyncHealth() {
    if (!m_syncInfo)
        return;
    // The server's commit count must equal the number of local snippets up to its last commit. If
    // it says 40 and 39 are found here, the project is loaded again as out of sync.
    if (m_syncInfo->commitCount == m_container.getSnippetsCountBehindLastCommit(m_syncInfo->lastCommitId)) {
        PcbLog::d(LOGTAG, "SYNC finished, health: 100%");
        return;
    }
    PcbLog::d(LOGTAG, "SYNC finished, OUT OF SYNC !!!!");
    // `loadDataFromNetwork` begins by abandoning what runs, so calling it during a load would
    // throw that load away.
    if (!m_loading)
        loadDataFromNetwork(true, this, {});
}

void SmartProjectManager::syncOnlineCollaborators() {
    if (!m_project)
        return;
    PcbLog::d(LOGTAG, "syncing Online collabs, initiated on 'COLLAB_SYNC' server event, just received.");
    const auto onSuccess = [this](std::vector<OnlineState> states) {
        PcbLog::d(LOGTAG, "online state list received.");
        m_onlineStateList = std::move(states);
        Q_EMIT onlineStateListChanged();
    };
    const auto onError = [](qint64 code, const QString& text) {
        PcbLog::d(LOGTAG, "online state list error {0},{1}", code, text);
    };
    // A new context replaces that of an earlier request, so only the latest request can set the
    // list.
    m_onlineRequest = std::make_unique<QObject>();
    OnlineStateListNetworkDataSource::getList(m_project->uuid, {m_onlineRequest.get(), onSuccess, onError});
}

void SmartProjectManager::addError(const ProjectError& error) {
    m_errors.push_back(error);
    if (m_loading)
        m_errorsWhileLoading.push_back(error);
    PcbLog::d("SmartProjectManager_ErrorLogging", "{0}{1}", error.internalMessage,
              m_loading ? " -> WHILE LOADING !" : "");
}

void SmartProjectManager::makeCaptureAndUpload(QObject* context, const Callback& onFinished) {
    // A failed upload calls `onFinished` too: the caller learns that the work is over, not whether
    // the cover was stored.
    const Callbacks<> finished{context, onFinished, [onFinished](qint64, const QString&) { onFinished(); }};
    if (!m_project || isReadOnly() || !m_coverCapture) {
        finished.succeed();
        return;
    }
    // The project is copied into the callback, since it may be closed or replaced before the
    // capture is ready. An empty picture ends the work without an upload.
    m_coverCapture(COVER_JPEG_QUALITY, context, [project = *m_project, finished](const QByteArray& jpeg) {
        if (jpeg.isEmpty())
            finished.succeed();
        else
            SmartProjectLoader::pushImage(project, std::nullopt, PcbImage::Type::COVER, jpeg.toBase64(), finished);
    });
}

} // namespace lumetra
