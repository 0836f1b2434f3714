#pragma once

#include "protocol/UserPreference.h"
#include "sync/net/Callbacks.h"

// Settings that the server keeps.
namespace lumetra {

/// An empty `projectUuid` means the user's own preference.
namespace UserPreferenceNetworkDataSource {

/// An absent preference is a success.
void get(UserPreferenceType type, const QString& projectUuid,
         const Callbacks<std::optional<UserPreference>>& callbacks);
void push(UserPreferenceType type, const QString& projectUuid, const QString& data,
          const Callbacks<UserPreference>& callbacks);

} // namespace UserPreferenceNetworkDataSource

namespace RemoteParameterNetworkDataSource {

/// The raw text of a server-side configuration value; nothing when the server has none.
void get(const QString& key, const Callbacks<std::optional<QString>>& callbacks);

} // namespace RemoteParameterNetworkDataSource

} // namespace lumetra
