#pragma once

#include "platform/PlatformServices.h"

#include <QTemporaryDir>

namespace lumetra::test {

/// Settings that touch nothing outside `dataDir`: no key service, and a server address at which nobody listens.
ConfigurationValues testConfiguration(const QString& dataDir);

/// Fresh platform services in a temporary data folder, or in `folder`. Change `services.configuration` as the test
/// needs.
struct TestPlatform {
    explicit TestPlatform(const QString& folder = {})
        : services(testConfiguration(folder.isEmpty() ? dataDir.path() : folder)) {}

    QTemporaryDir dataDir;
    PlatformServices services;
};

} // namespace lumetra::test
