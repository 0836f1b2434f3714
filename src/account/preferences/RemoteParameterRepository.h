#pragma once

#include <QObject>

#include <functional>

/// The server's configuration values by key. `done` runs exactly once, with the default when the request fails.
namespace lumetra::RemoteParameterRepository {

void getString(const QString& key, const QString& defaultValue, QObject* context, std::function<void(QString)> done);
void getInt(const QString& key, int defaultValue, QObject* context, std::function<void(int)> done);
void getFloat(const QString& key, float defaultValue, QObject* context, std::function<void(float)> done);
void getBool(const QString& key, bool defaultValue, QObject* context, std::function<void(bool)> done);

} // namespace lumetra::RemoteParameterRepository
