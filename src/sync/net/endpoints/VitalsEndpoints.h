#pragma once

#include "protocol/Heartbeat.h"
#include "protocol/OnlineState.h"
#include "sync/net/Callbacks.h"

namespace lumetra {

namespace HeartbeatNetworkDataSource {

/// The project is named only when `projectUuid` and `myHead` are both given. `lastCommitMillis` is the newest server
/// stamp that the client holds. After a reply that is not a list of actions, neither callback runs.
void get(const QString& projectUuid, qint64 lastCommitMillis, const QString& myHead,
         const Callbacks<std::vector<ResponseAction>>& callbacks);

} // namespace HeartbeatNetworkDataSource

namespace ConnectivityNetworkDataSource {

/// Needs no session.
void ping(const Callbacks<>& callbacks);

} // namespace ConnectivityNetworkDataSource

namespace OnlineStateListNetworkDataSource {

/// A refusal gives the empty list: whoever may not see the project sees nobody in it.
void getList(const QString& projectUuid, const Callbacks<std::vector<OnlineState>>& callbacks);

} // namespace OnlineStateListNetworkDataSource

} // namespace lumetra
