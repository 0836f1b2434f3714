#pragma once

#include "protocol/SnippetRecord.h"
#include "protocol/SyncRecords.h"
#include "sync/net/Callbacks.h"

#include <chrono>

// A project's history. Everywhere `lastCommitMillis` is the newest server stamp that the client holds.
namespace lumetra {

namespace SnippetPushNetworkDataSource {

inline constexpr std::chrono::seconds TIMEOUT{10};

/// Sets the snippet's push state before it calls back. The server stores a repeated push only once.
void push(const QString& projectUuid, const std::shared_ptr<SnippetRecord>& snippet,
          const Callbacks<SyncInfoV2>& callbacks, std::chrono::milliseconds timeout = TIMEOUT);

} // namespace SnippetPushNetworkDataSource

namespace PagedSnippetNetworkDataSource {

/// Has the server freeze, for this session, the snippets after `lastCommitMillis`.
void getPageInfo(const QString& projectUuid, qint64 lastCommitMillis, const Callbacks<SnippetPageInfo>& callbacks);
/// A page, from 0, of what the session's latest `getPageInfo` froze.
void getPage(int pgNo, const Callbacks<std::vector<SnippetRecord>>& callbacks);
/// The same, with `onArrival` run once the reply is in and before it is read, so that the next request can go out
/// meanwhile.
void getPageNotifying(int pgNo, std::function<void()> onArrival,
                      const Callbacks<std::vector<SnippetRecord>>& callbacks);

} // namespace PagedSnippetNetworkDataSource

namespace SyncInfoV2NetworkDataSource {

void get(const QString& projectUuid, const Callbacks<SyncInfoV2>& callbacks);

} // namespace SyncInfoV2NetworkDataSource

namespace SnippetGetNetworkDataSource {

/// The snippets after `lastCommitMillis` in one reply. Dropping a superseded reply is the caller's business.
void get(const QString& projectUuid, qint64 lastCommitMillis, const QString& outOfSyncId,
         const Callbacks<std::vector<SnippetRecord>>& callbacks);

} // namespace SnippetGetNetworkDataSource

namespace UndoRedoNetworkDataSource {

/// Both fail inside the call when `projectUuid` is empty.
void undo(const QString& projectUuid, const Callbacks<UndoRedoResponseDto>& callbacks);
void redo(const QString& projectUuid, const Callbacks<UndoRedoResponseDto>& callbacks);

} // namespace UndoRedoNetworkDataSource

namespace MoveHeadNetworkDataSource {

void moveHeadTo(const QString& projectUuid, const QString& headId, const QDateTime& modified,
                const Callbacks<QString>& callbacks);

} // namespace MoveHeadNetworkDataSource

} // namespace lumetra
