#pragma once

#include "platform/Configuration.h"
#include "support/FailOnQmlWarnings.h"
#include "support/Printers.h"
#include "support/TestServer.h"
#include "support/Wait.h"
#include "support/WindowDriver.h"

#include <QTemporaryDir>

namespace lumetra {
class Application;
}

namespace lumetra::test {

/// The real application in a real window, with fresh services and a fresh data folder. A QML warning fails the test.
/// It belongs in a `lumetra_tests(<folder> WINDOW USES test_application)` program.
///
///     TEST_F(SigningIn, OpensTheMainMenu) {
///         startServer();
///         start();
///         ui().fill("email", "ada@example.org");
///         ui().tap("signIn");
///         waitForScene(PcbLevels::MAIN_MENU_PG);
///     }
class ApplicationTest : public testing::Test {
protected:
    ApplicationTest();
    ~ApplicationTest() override;

    /// What the next `start` uses. The input mode, touch unless changed, also chooses the driver's pointer.
    ConfigurationValues configuration;

    /// Starts the real server and points `configuration` at it; without it nobody listens at the server address.
    TestServer& startServer(TestServer::Settings settings = {});
    TestServer& server() const { return *m_server; }

    /// Starts the application and waits for its first scene. From then on the services' `Instance()`s exist.
    void start();
    /// Ends it as a killed process ends: no quit guard is asked.
    void stop();
    /// Starts it again on the same data folder. The stored password is kept, as a key service would keep it.
    void restart();

    WindowDriver& ui() const { return *m_driver; }
    Application& application() const { return *m_application; }

    /// Throws when the scene does not come.
    void waitForScene(const QString& name);
    void openScene(const QString& name);
    /// Shows a QML text as the scene, for trying a part of a screen alone. QtQuick, its Controls and Layouts and
    /// Lumetra.App are imported.
    void showQml(const QByteArray& qml);
    /// Enlarges the scene as the window does when a scene starts on a display under 9 cm tall: here 1280 pixels at
    /// 400 dpi, 8.13 cm.
    void enlargeAsOnASmallDisplay();

private:
    FailOnQmlWarnings m_warnings;
    QTemporaryDir m_dataDir;
    QHash<QString, QString> m_secrets;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<Application> m_application;
    std::unique_ptr<WindowDriver> m_driver;
};

} // namespace lumetra::test
