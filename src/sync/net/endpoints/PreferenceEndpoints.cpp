#include "sync/net/endpoints/PreferenceEndpoints.h"

#include "protocol/ApiPaths.h"
#include "sync/net/ResponseConverter.h"

namespace lumetra {

using ResponseConverter::send;

namespace {

constexpr auto LOGTAG = "UserPreferenceNetworkDataSource";

} // namespace

void UserPreferenceNetworkDataSource::get(UserPreferenceType type, const QString& projectUuid,
                                          const Callbacks<std::optional<UserPreference>>& callbacks) {
    auto request = RequestBuilder::get(ApiPaths::GET_PREFERENCES).addUrlParam("type", type);
    if (!projectUuid.isEmpty())
        request.addUrlParam("projectUuid", projectUuid);
    send({LOGTAG, formatText("retrieving UserPreference for type {0}", type), request}, callbacks);
}

void UserPreferenceNetworkDataSource::push(UserPreferenceType type, const QString& projectUuid, const QString& data,
                                           const Callbacks<UserPreference>& callbacks) {
    auto request = RequestBuilder::post(ApiPaths::SAVE_PREFERENCES).addFormBody("type", type).addFormBody("data", data);
    if (!projectUuid.isEmpty())
        request.addFormBody("projectUuid", projectUuid);
    send({LOGTAG, formatText("saving UserPreference for type {0}", type), request}, callbacks);
}

void RemoteParameterNetworkDataSource::get(const QString& key, const Callbacks<std::optional<QString>>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_REMOTE_PARAMETER).addUrlParam("key", key);
    send({"RemoteParameterNetworkDataSource", "obtaining remote parameter ...", request}, callbacks);
}

} // namespace lumetra
