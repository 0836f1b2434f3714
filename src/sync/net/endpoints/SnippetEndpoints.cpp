#include "sync/net/endpoints/SnippetEndpoints.h"

#include "protocol/ApiPaths.h"
#include "protocol/ProjectMeta.h"
#include "sync/net/ResponseConverter.h"

namespace lumetra {

using ResponseConverter::send;

namespace {

constexpr int PAGE_SIZE_BYTES = 16384;

void sendUndoOrRedo(const char* path, const char* startLine, const QString& projectUuid,
                    const Callbacks<UndoRedoResponseDto>& callbacks) {
    if (projectUuid.isEmpty()) {
        callbacks.fail(ClientErrors::NO_ACTIVE_PROJECT);
        return;
    }
    const auto request = RequestBuilder::post(path).addFormBody("uuid", projectUuid);
    send({"UndoRedoNetworkDataSource", startLine, request, Repeat::OnlyIfUnauthorized}, callbacks);
}

} // namespace

void SnippetPushNetworkDataSource::push(const QString& projectUuid, const std::shared_ptr<SnippetRecord>& snippet,
                                        const Callbacks<SyncInfoV2>& callbacks, std::chrono::milliseconds timeout) {
    const auto addFields = [projectUuid, snippet](RequestBuilder& request) {
        request.addFormBody("uuid", projectUuid)
            .addFormBody("snippet", snippet->snippet)
            .addFormBody("createdClient", snippet->createdClient)
            .addFormBody("snippetUuid", snippet->uuid)
            .addFormBody("clientEvolutionLevel", EVOLUTION_LEVEL);
        if (snippet->undoPair)
            request.addFormBody("undoPair", snippet->undoPair->uuid);
    };
    const auto onSuccess = [snippet, callbacks](const SyncInfoV2& info) {
        snippet->pushState = PushState::PUSHED;
        callbacks.succeed(info);
    };
    const auto onError = [snippet, callbacks](qint64 code, const QString& text) {
        snippet->pushState = PushState::PUSH_ERROR;
        callbacks.fail(code, text);
    };
    const auto request = RequestBuilder::post(ApiPaths::PUSH_ACTION).setTimeout(timeout);
    send({"SnippetPushNetworkDataSource", "pushing snippet ...", request, Repeat::Always, addFields},
         Callbacks<SyncInfoV2>{callbacks.context, onSuccess, onError});
}

void PagedSnippetNetworkDataSource::getPageInfo(const QString& projectUuid, qint64 lastCommitMillis,
                                                const Callbacks<SnippetPageInfo>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_ACTIONS_PAGE_INFO)
                             .addUrlParam("uuid", projectUuid)
                             .addUrlParam("lastCommitMillis", lastCommitMillis)
                             .addUrlParam("pageDetails", true)
                             .addUrlParam("pageSizeBytes", PAGE_SIZE_BYTES);
    send({"PagedSnippetNetworkDataSource", "retrieving page info ...", request}, callbacks);
}

void PagedSnippetNetworkDataSource::getPage(int pgNo, const Callbacks<std::vector<SnippetRecord>>& callbacks) {
    getPageNotifying(pgNo, {}, callbacks);
}

void PagedSnippetNetworkDataSource::getPageNotifying(int pgNo, std::function<void()> onArrival,
                                                     const Callbacks<std::vector<SnippetRecord>>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_ACTIONS_PAGE).addUrlParam("pgNo", pgNo);
    send({"PagedSnippetNetworkDataSource", formatText("retrieving page: {0}", pgNo), request}, callbacks,
         std::move(onArrival));
}

void SyncInfoV2NetworkDataSource::get(const QString& projectUuid, const Callbacks<SyncInfoV2>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_SYNC_INFO).addUrlParam("uuid", projectUuid);
    send({"SyncInfoV2NetworkDataSource", "retrieving sync info v2 ...", request}, callbacks);
}

void SnippetGetNetworkDataSource::get(const QString& projectUuid, qint64 lastCommitMillis, const QString& outOfSyncId,
                                      const Callbacks<std::vector<SnippetRecord>>& callbacks) {
    auto request = RequestBuilder::get(ApiPaths::GET_ACTIONS)
                       .addUrlParam("uuid", projectUuid)
                       .addUrlParam("lastCommitMillis", lastCommitMillis)
                       .addUrlParam("truncatablePairs", "true");
    if (!outOfSyncId.isEmpty())
        request.addUrlParam("outOfSyncId", outOfSyncId);
    send({"SnippetGetNetworkDataSource", "retrieving snippets ...", request}, callbacks);
}

void UndoRedoNetworkDataSource::undo(const QString& projectUuid, const Callbacks<UndoRedoResponseDto>& callbacks) {
    sendUndoOrRedo(ApiPaths::UNDO, "performing UNDO (networkDS) ...", projectUuid, callbacks);
}

void UndoRedoNetworkDataSource::redo(const QString& projectUuid, const Callbacks<UndoRedoResponseDto>& callbacks) {
    sendUndoOrRedo(ApiPaths::REDO, "performing REDO (networkDS) ...", projectUuid, callbacks);
}

void MoveHeadNetworkDataSource::moveHeadTo(const QString& projectUuid, const QString& headId, const QDateTime& modified,
                                           const Callbacks<QString>& callbacks) {
    const auto request = RequestBuilder::post(ApiPaths::MOVE_HEAD)
                             .addFormBody("projectUuid", projectUuid)
                             .addFormBody("headId", headId)
                             .addFormBody("modified", PcbDateTimeConverter::toString(modified));
    send({"MoveHeadNetworkDataSource", "moving head ...", request}, callbacks);
}

} // namespace lumetra
