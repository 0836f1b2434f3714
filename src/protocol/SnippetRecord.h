#pragma once

#include "base/EditorType.h"
#include "protocol/PcbUser.h"

#include <memory>
#include <optional>

namespace lumetra {

enum class PushState { PUSH_WAITING, PUSHED, PUSH_ERROR };
BOOST_DESCRIBE_ENUM(PushState, PUSH_WAITING, PUSHED, PUSH_ERROR)

/// One editing action as it crosses the wire.
struct SnippetRecord {
    /// The action itself. The server stores this text byte for byte; it is not always strict JSON.
    QString snippet;
    QString created;
    QString createdClient;
    /// On a received snippet the server's stamp, which gives the order of the history.
    qint64 createdMillis = 0;
    qint64 createdClientMillis = 0;
    QString uuid;
    bool head = false;
    std::optional<PcbUser> user;
    /// On an undo snippet, the snippet that it undoes. Only its uuid can be relied on.
    std::shared_ptr<SnippetRecord> undoPair;
    /// A snippet that is not valid is never applied.
    bool valid = true;
    PushState pushState = PushState::PUSH_WAITING;
    EditorType editorType = EditorType::LAYOUT_EDITOR;
    /// The empty snippet with which the server starts a history.
    bool initialObject = false;
};
BOOST_DESCRIBE_STRUCT(SnippetRecord, (),
                      (snippet, created, createdClient, createdMillis, createdClientMillis, uuid, head, user, undoPair,
                       valid, pushState, editorType, initialObject))

} // namespace lumetra
