#include "support/RunTests.h"
#include "support/VirtualDisplay.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// The leak checker runs after the display's libraries (Qt's platform plugin, the GL driver) have been unloaded, and
// what their globals still held would count as lost. Keeping every library loaded until the process ends leaves
// only real leaks to report.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const lumetra::test::VirtualDisplay display;
    const QGuiApplication application(argc, argv);
    return lumetra::test::runSelectedTests();
}
