/*
 * Runs the whole application inside a test, with a data folder of its own and, if wanted, a test
 * server. `startServer` and changes to the configuration have to come before `start`, which
 * creates the application from it and then the driver for its window. Scene changes are awaited
 * through the scene manager's signal, and a wait that runs out throws.
 */
#include "support/ApplicationTest.h"

#include "app/device/PcbSceneScaler.h"
#include "app/window/MainWindow.h"
#include "base/Guid.h"
#include "main/Application.h"
#include "support/Paths.h"
#include "support/TestPlatform.h"

#include <QQuickItem>

namespace lumetra::test {

namespace {

/// Does what `action` starts and waits until that has brought a new scene.
void changeScene(const std::function<void()>& action) {
    bool changed = false;
    // Ends the connection when this function returns or throws, as the lambda refers to a local
    // variable.
    const QObject context;
    // Connected before the action runs, because the signal may come while it is still running.
    QObject::connect(&SceneManager::Instance(), &SceneManager::sceneChanged, &context, [&] { changed = true; });
    action();
    if (!waitUntil([&] { return changed; }))
        throw std::runtime_error("the scene does not change");
}

} // namespace

ApplicationTest::ApplicationTest() {
    configuration = testConfiguration(m_dataDir.path());
    configuration.inputMode = InputMode::Touch;
}

ApplicationTest::~ApplicationTest() = default;

TestServer& ApplicationTest::startServer(TestServer::Settings settings) {
    m_server = std::make_unique<TestServer>(std::move(settings));
    configuration.serverUrl = m_server->address();
    return *m_server;
}

void ApplicationTest::start() {
    m_application = std::make_unique<Application>(configuration);
    // Puts back what `stop` kept, before the application starts and may need it to sign in.
    for (const auto& [key, secret] : m_secrets.asKeyValueRange())
        CredentialStore::Instance().set(key, secret);
    changeScene([this] { m_application->start(); });

    using Pointer = WindowDriver::Pointer;
    m_driver =
        std::make_unique<WindowDriver>(m_application->mainWindow().window(),
                                       configuration.inputMode == InputMode::Touch ? Pointer::Touch : Pointer::Mouse);
}

void ApplicationTest::stop() {
    // Cleared first, so that a secret the application has dropped since the last stop is not
    // brought back.
    m_secrets.clear();
    for (const char* key : {PreferenceKeys::KEY_LAST_LOGGED_IN_USER_PASS, CredentialStore::KEY_GOOGLE_TOKEN}) {
        if (const QString secret = CredentialStore::Instance().get(key); !secret.isEmpty())
            m_secrets.insert(key, secret);
    }
    // The driver works on the application's window and so goes first.
    m_driver.reset();
    m_application.reset();
}

void ApplicationTest::restart() {
    stop();
    start();
}

void ApplicationTest::waitForScene(const QString& name) {
    if (!waitUntil([&] { return SceneManager::Instance().activeScene() == name; }))
        throw std::runtime_error(
            ("the scene " + name + " does not come; the window shows: " + ui().texts().join(" | ")).toStdString());
    ui().settle();
}

void ApplicationTest::openScene(const QString& name) {
    changeScene([&] { SceneManager::Instance().loadScene(name); });
    ui().settle();
}

void ApplicationTest::showQml(const QByteArray& qml) {
    // The engine remembers what it has seen in a folder, so each file gets a new one.
    const QString path = m_dataDir.filePath(newGuid() + "/Trial.qml");
    writeFile(path, "import QtQuick; import QtQuick.Controls; import QtQuick.Layouts; import Lumetra.App;" + qml);
    // The path serves as the scene's name as well, which keeps the names unique.
    SceneManager::Instance().registerScene(path, QUrl::fromLocalFile(path));
    openScene(path);
}

void ApplicationTest::enlargeAsOnASmallDisplay() {
    // Only the scaler is told of a small display; the window keeps its size.
    const PcbSceneScaler smallDisplay(DisplayMetrics({720, 1280}, 400, 400));
    QQuickItem* scene = m_application->mainWindow().scene();
    ASSERT_TRUE(smallDisplay.IsSmallScreen() && scene);
    smallDisplay.upscaleScene(*scene);
}

} // namespace lumetra::test
