/*
 * Runs the selected tests inside a `QGuiApplication` that needs no display.
 */
#include "support/RunTests.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Must precede the application object, which chooses its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return lumetra::test::runSelectedTests();
}
