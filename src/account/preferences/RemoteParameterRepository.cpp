/*
 * Fetches a configuration text by key and hands the caller a typed value. The public functions
 * differ only in the RemoteParameter getter they pass to the shared template. A reply goes through
 * that getter, while a failed request delivers the default unconverted.
 */
#include "account/preferences/RemoteParameterRepository.h"

#include "account/preferences/RemoteParameter.h"
#include "sync/net/endpoints/PreferenceEndpoints.h"

namespace lumetra::RemoteParameterRepository {

namespace {

template <typename T>
void get(const QString& key, auto getter, const T& defaultValue, QObject* context, std::function<void(T)> done) {
    // The captures are copies, because the references passed in may no longer be valid when the
    // reply arrives.
    const auto onSuccess = [=](const std::optional<QString>& text) {
        done(std::invoke(getter, RemoteParameter{text}, defaultValue));
    };
    // With a default of 5, getInt gives 5 after a failed request but 0 after a reply without a
    // text.
    RemoteParameterNetworkDataSource::get(key,
                                          {context, onSuccess, [=](qint64, const QString&) { done(defaultValue); }});
}

} // namespace

void getString(const QString& key, const QString& defaultValue, QObject* context, std::function<void(QString)> done) {
    get(key, &RemoteParameter::getAsString, defaultValue, context, std::move(done));
}

void getInt(const QString& key, int defaultValue, QObject* context, std::function<void(int)> done) {
    get(key, &RemoteParameter::getAsInt, defaultValue, context, std::move(done));
}

void getFloat(const QString& key, float defaultValue, QObject* context, std::function<void(float)> done) {
    get(key, &RemoteParameter::getAsFloat, defaultValue, context, std::move(done));
}

void getBool(const QString& key, bool defaultValue, QObject* context, std::function<void(bool)> done) {
    get(key, &RemoteParameter::getAsBool, defaultValue, context, std::move(done));
}

} // namespace lumetra::RemoteParameterRepository
