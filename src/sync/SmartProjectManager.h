#pragma once

#include "base/Service.h"
#include "protocol/OnlineState.h"
#include "protocol/ProjectMeta.h"
#include "protocol/UserPreference.h"
#include "sync/LocalSnippetContainer.h"
#include "sync/ProjectError.h"

#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <functional>

namespace lumetra {

class PushableContainer;

/// Owns the open project and keeps it in step with the server. What the user must see leaves through its signals.
class SmartProjectManager : public QObject, public Service<SmartProjectManager> {
    Q_OBJECT

public:
    using Callback = std::function<void()>;
    /// Hands over a picture of the board as JPEG of that quality; no bytes when there is none.
    using CoverCapture = std::function<void(int quality, QObject* context, std::function<void(const QByteArray&)>)>;

    explicit SmartProjectManager(PushableContainer& queue);

    /// Starts from an empty design on a default board, with fresh layers.
    SmartProjectManager& openProject(const ProjectMeta& project);
    /// Downloads the open project and replays it into the store. Without a project it ends in `onError`. A load that
    /// is overtaken by another, or by closing the project, calls neither.
    void loadDataFromNetwork(bool wasOutOfSync, QObject* context, Callback onLoaded, Callback onError = {});
    void switchToLayoutEditor();
    void switchToSchematicEditor();
    /// Unsent edits stay in the push queue; `UnsentEditsGuard::whenSafeToLeave` comes first.
    void clearProjectData();

    /// Null when no project is open.
    const ProjectMeta* project() const { return m_project ? &*m_project : nullptr; }
    /// Takes a newer record of the open project; that of any other is ignored.
    void updateProject(const ProjectMeta& project);
    bool isReadOnly() const { return m_project && m_project->getCurrentAccess() == AccessControll::READER; }
    bool isProjectLoading() const { return m_loading; }

    const std::optional<SyncInfoV2>& syncInfo() const { return m_syncInfo; }
    void setSyncInfo(const SyncInfoV2& syncInfo);
    /// The user's editor settings for the open project, as the load found them.
    const std::optional<UserPreference>& editorPreference() const { return m_editorPreference; }
    void setEditorPreference(std::optional<UserPreference> preference) { m_editorPreference = std::move(preference); }

    LocalSnippetContainer& container() { return m_container; }
    void appendSnippet(SnippetPtr snippet) { m_container.add(std::move(snippet)); }
    /// Queues it for the server. False when no project is open, as in the offline editor mode.
    bool saveSnippet(const SnippetPtr& snippet);
    void mergeSnippets(const SnippetList& received) { m_container.mergeSnipets(received); }
    qint64 getLastLocalMillis() const;
    /// The newest server stamp that this device holds. Only this may be compared with the server's times.
    qint64 getLastLocalSyncedSnippetMillis() const;

    /// Downloads and replays what is new. Dropped while another synchronisation runs and has not timed out.
    void syncProjectNow();
    bool isSyncInProgress() const { return m_sync != nullptr; }
    void setSyncTimedoutThreshold(std::chrono::milliseconds threshold) { m_syncTimedoutThreshold = threshold; }
    /// Loads the project anew when the history's length differs from the server's.
    void checkSyncHealth();

    void syncOnlineCollaborators();
    const std::vector<OnlineState>& onlineStateList() const { return m_onlineStateList; }

    void addError(const ProjectError& error);
    const std::vector<ProjectError>& errors() const { return m_errors; }
    const std::vector<ProjectError>& errorsWhileLoading() const { return m_errorsWhileLoading; }

    void setCoverCapture(CoverCapture capture) { m_coverCapture = std::move(capture); }
    /// Calls `onFinished` whether or not the cover could be uploaded.
    void makeCaptureAndUpload(QObject* context, const Callback& onFinished);

Q_SIGNALS:
    /// A project was opened or closed, or its record (name, access) was replaced.
    void projectChanged();
    /// The texts of a progress dialog that lasts until `loadingFinished`.
    void loadingStarted(const QString& title, const QString& body);
    /// However the load ended.
    void loadingFinished();
    void syncFinished();
    /// A re-synchronisation could not reach the server or was refused; `syncFinished` follows.
    void syncFailed(qint64 code, const QString& text);
    void onlineStateListChanged();
    /// A text for a toast.
    void statusMessage(const QString& text);

private:
    QObject* onSyncStarted();
    void onSyncFinished();
    bool isTimedOut() const;
    void abandonSync();
    void onProjectLoadingFinished();
    void adoptUnsentSnippets();
    void onPushRefused();
    void takeDroppedEditsOffTheBoard();

    PushableContainer& m_queue;
    std::optional<ProjectMeta> m_project;
    std::optional<SyncInfoV2> m_syncInfo;
    std::optional<UserPreference> m_editorPreference;
    LocalSnippetContainer m_container;
    std::vector<OnlineState> m_onlineStateList;
    std::vector<ProjectError> m_errors;
    std::vector<ProjectError> m_errorsWhileLoading;
    CoverCapture m_coverCapture;

    /// The context of the running load or re-sync. Dropping it silences the replies that are still to come.
    std::unique_ptr<QObject> m_sync;
    std::unique_ptr<QObject> m_onlineRequest;
    QElapsedTimer m_syncClock;
    std::chrono::milliseconds m_syncTimedoutThreshold{10000};
    int m_timeoutsInARow = 0;
    bool m_loading = false;
    bool m_hasDroppedEdits = false;
};

} // namespace lumetra
