/*
 * Moves settings between the local stores and the server as JSON text inside a UserPreference.
 * Saving serializes the current values and pushes them under a type and a project uuid. Loading
 * takes two steps: loadFromNetwork only delivers the record, and the caller then passes it to the
 * update function that matches its type.
 */
#include "account/preferences/UserPreferenceRepository.h"

#include "account/preferences/PcbUserSettings.h"
#include "base/JsonText.h"
#include "base/PcbLog.h"
#include "model/store/PcbEditorSettings.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/PreferenceEndpoints.h"

namespace lumetra::UserPreferenceRepository {

namespace {

constexpr auto LOGTAG = "UserPreferenceRepository";

// Gives the record's data as an object, or nothing when the record is absent, its text does not
// parse, or it holds another kind of JSON such as [1].
std::optional<json::object> parseAndValidate(const std::optional<UserPreference>& preference) {
    PcbLog::d(LOGTAG, "processing received preference ...");
    const std::optional<json::value> value = preference ? JsonText::fromString(preference->data) : std::nullopt;
    if (!value || !value->is_object())
        return std::nullopt;
    return value->get_object();
}

void save(UserPreferenceType type, const QString& projectUuid, const json::object& data, const Callbacks<>& callbacks) {
    // The settings singleton replaces the caller's object as the context of the request.
    UserPreferenceNetworkDataSource::push(
        type, projectUuid, JsonText::toString(data),
        callbacks.ignoring<UserPreference>().carriedBy(&PcbEditorSettings::Instance()));
}

} // namespace

void loadFromNetwork(UserPreferenceType type, const QString& projectUuid,
                     const Callbacks<std::optional<UserPreference>>& callbacks) {
    UserPreferenceNetworkDataSource::get(type, projectUuid, callbacks);
}

void saveCurrentEditorSettings(const Callbacks<>& callbacks) {
    const ProjectMeta* project = SmartProjectManager::Instance().project();
    if (!project) {
        callbacks.fail(ClientErrors::NO_ACTIVE_PROJECT);
        return;
    }
    // The values are serialized during the call, so a later change needs another save.
    save(UserPreferenceType::EDITOR_SETTINGS, project->uuid, PcbEditorSettings::Instance().serializeToJson(),
         callbacks);
}

void saveCurrentUserSettings(const Callbacks<>& callbacks) {
    save(UserPreferenceType::USER_PREFERENCE, {}, PcbUserSettings::serializeToJson(), callbacks);
}

bool updateEditorSettingsObject(const std::optional<UserPreference>& preference) {
    const auto values = parseAndValidate(preference);
    // The parse result is tested first, so a bad record never reaches the settings.
    return values && PcbEditorSettings::Instance().updateValuesBySerializedJson(*values);
}

bool updateUserSettings(const std::optional<UserPreference>& preference) {
    const auto values = parseAndValidate(preference);
    return values && PcbUserSettings::updateValuesBySerializedJson(*values);
}

} // namespace lumetra::UserPreferenceRepository
