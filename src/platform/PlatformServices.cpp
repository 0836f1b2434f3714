#include "platform/PlatformServices.h"

#include "base/PcbLog.h"

#include <QDir>
#include <QFileInfo>

namespace lumetra {

namespace {

ConfigurationValues withUsableDataFolder(ConfigurationValues values) {
    values.dataDir = QDir(values.dataDir).absolutePath();
    if (!QDir().mkpath(values.dataDir) || !QFileInfo(values.dataDir).isWritable())
        throw SettingsError(formatText("The data folder {0} cannot be written.", values.dataDir));
    return values;
}

} // namespace

PlatformServices::PlatformServices(ConfigurationValues values)
    : configuration(withUsableDataFolder(std::move(values))), preferences(configuration.dataPath("preferences.ini")),
      credentials(configuration.dataDir, configuration.useKeyService) {
    if (configuration.debugLog)
        PcbLog::setDebugEnabled(true);
}

} // namespace lumetra
