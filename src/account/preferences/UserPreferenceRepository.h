#pragma once

#include "protocol/UserPreference.h"
#include "sync/net/Callbacks.h"

/// Carries `PcbEditorSettings` to and from the server: the unit system for the user, the rest for each project.
namespace lumetra::UserPreferenceRepository {

/// An empty `projectUuid` means the user's own preference.
void loadFromNetwork(UserPreferenceType type, const QString& projectUuid,
                     const Callbacks<std::optional<UserPreference>>& callbacks);

/// For the open project; fails inside the call when there is none. Both saves run to their end also when the caller
/// has gone.
void saveCurrentEditorSettings(const Callbacks<>& callbacks = {});
void saveCurrentUserSettings(const Callbacks<>& callbacks = {});

/// Both give false for a record that is absent or damaged.
bool updateEditorSettingsObject(const std::optional<UserPreference>& preference);
bool updateUserSettings(const std::optional<UserPreference>& preference);

} // namespace lumetra::UserPreferenceRepository
