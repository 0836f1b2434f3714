/*
 * Chains the requests of a load or a sync, storing each reply in the `SmartProjectManager` before
 * the next request goes out. A full load fetches the project's record, then the sync information,
 * then the snippets page by page, each step started by the success of the one before. The paged
 * way leaves the replay to the caller's success callback, while `loadSnippetsFromNetwork` draws by
 * itself.
 */
#include "sync/SmartProjectLoader.h"

#include "base/PcbLog.h"
#include "sync/PagedProjectLoader.h"
#include "sync/ProjectDrawer.h"
#include "sync/SmartProjectManager.h"
#include "sync/SnippetNetworkWatcher.h"
#include "sync/net/endpoints/PreferenceEndpoints.h"
#include "sync/net/endpoints/ProjectEndpoints.h"
#include "sync/net/endpoints/SnippetEndpoints.h"

namespace lumetra::SmartProjectLoader {

namespace {

constexpr auto LOGTAG = "SmartProjectLoader";

SmartProjectManager& manager() {
    return SmartProjectManager::Instance();
}

void loadUserPreferenceFromNetwork(const QString& projectUuid, const Callbacks<>& callbacks) {
    const auto store = [callbacks](std::optional<UserPreference> preference) {
        // An empty optional is stored as well and the chain still succeeds: a user without saved
        // settings is no error.
        manager().setEditorPreference(std::move(preference));
        callbacks.succeed();
    };
    UserPreferenceNetworkDataSource::get(UserPreferenceType::EDITOR_SETTINGS, projectUuid,
                                         callbacks.after<std::optional<UserPreference>>(store));
}

} // namespace

void loadProjectFromScratch(const QString& projectUuid, bool wasOutOfSync, const Callbacks<>& callbacks) {
    manager().setEditorPreference(std::nullopt);
    const auto loadPreference = [=] { loadUserPreferenceFromNetwork(projectUuid, callbacks); };
    const Callbacks<> afterSnippets = wasOutOfSync ? callbacks : callbacks.after<>(loadPreference);
    // The steps are built from the last to the first. The lambdas capture by value because they
    // run after this function has returned.
    loadFullMetaFromNetwork(projectUuid, callbacks.after<>([=] { reloadProject(projectUuid, afterSnippets); }));
}

void reloadProject(const QString& projectUuid, const Callbacks<>& callbacks) {
    SyncInfoV2NetworkDataSource::get(projectUuid, callbacks.after<SyncInfoV2>([=](const SyncInfoV2& info) {
        // Stored before the snippets are fetched, since `checkSyncHealth` measures the snippets
        // against this record and one from an earlier sync would not match them.
        manager().setSyncInfo(info);
        PagedProjectLoader::loadSnippets(projectUuid, callbacks);
    }));
}

void loadFullMetaFromNetwork(const QString& projectUuid, const Callbacks<>& callbacks) {
    ProjectMetaNetworkDataSource::getSingle(projectUuid, callbacks.after<ProjectMeta>([=](const ProjectMeta& project) {
        // The manager ignores a record whose uuid is not that of the open project; the chain goes
        // on all the same.
        manager().updateProject(project);
        callbacks.succeed();
    }));
}

void loadSnippetsFromNetwork(const QString& projectUuid, const QString& outOfSyncId, const Callbacks<>& callbacks) {
    // Read once, so that the watcher and the request get the same time. It is 0 when there is no
    // synced snippet yet.
    const qint64 millis = manager().getLastLocalSyncedSnippetMillis();
    SnippetNetworkWatcher::Instance().registerSnippetGetRequest(projectUuid, millis);
    const auto replay = [callbacks](std::vector<SnippetRecord> records) {
        PagedProjectLoader::processReceivedSnippets(std::move(records));
        // Draws before reporting success, so the caller's callback finds the new snippets already
        // replayed.
        ProjectDrawer::Instance().draw();
        callbacks.succeed();
    };
    SnippetGetNetworkDataSource::get(projectUuid, millis, outOfSyncId,
                                     callbacks.after<std::vector<SnippetRecord>>(replay));
}

void pushImage(const ProjectMeta& project, const std::optional<QString>& imageUuid, PcbImage::Type type,
               const QString& imageData, const Callbacks<>& callbacks) {
    const auto onSuccess = [callbacks] {
        PcbLog::d(LOGTAG, "pushing image data to server OK.");
        callbacks.succeed();
    };
    const auto onError = [callbacks](qint64 code, const QString& text) {
        PcbLog::d(LOGTAG, "error pushing image data to server.");
        callbacks.fail(code, text);
    };
    // The caller's context goes along with the wrapped callbacks, so neither of them runs once it
    // is gone.
    PushImageNetworkDataSource::pushImage(project, imageUuid, type, imageData, {callbacks.context, onSuccess, onError});
}

} // namespace lumetra::SmartProjectLoader
