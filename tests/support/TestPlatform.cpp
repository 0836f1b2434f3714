/*
 * Fills in a test's settings; `LUMETRA_TEST_LOG` turns on the debug log by being set, even to
 * nothing.
 */
#include "support/TestPlatform.h"

namespace lumetra::test {

ConfigurationValues testConfiguration(const QString& dataDir) {
    ConfigurationValues values;
    values.dataDir = dataDir;
    values.serverUrl = "http://127.0.0.1:1/pcbdev";
    values.useKeyService = false;
    values.debugLog = qEnvironmentVariableIsSet("LUMETRA_TEST_LOG");
    return values;
}

} // namespace lumetra::test
