/*
 * Loads the window from QML and keeps one scene and a view for each open dialog in step with the
 * two managers. Signals drive it: a scene is destroyed before the change and created after it, and
 * a dialog's view is made on opening and erased before the dialog is deleted. Scenes, views and
 * the window itself all come from `create`, which returns null after logging the errors, and each
 * caller decides what a failure means.
 */
#include "app/window/MainWindow.h"

#include "app/device/PcbSceneScaler.h"
#include "app/dialogs/DialogManager.h"
#include "app/window/IconProvider.h"
#include "platform/SceneManager.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

namespace lumetra {

namespace {

void applyLook() {
    // Qt takes the style once for each process.
    if (QQuickStyle::name() != "Material")
        QQuickStyle::setStyle("Material");
    QGuiApplication::setFont(QFont("Roboto"));
    QGuiApplication::setWindowIcon(QIcon(":/icons/lumetra.svg"));
}

} // namespace

MainWindow::MainWindow() {
    applyLook();
    // Qt 6.4 keeps a file's cached form when only a type that it uses has changed, and its aliases then point astray.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    m_engine->addImageProvider("icons", new IconProvider);

    m_window.reset(qobject_cast<QQuickWindow*>(create(QUrl("qrc:/qt/qml/Lumetra/App/Main.qml"), {}).release()));
    if (!m_window)
        throw std::runtime_error("The window cannot be loaded");
    // Lets objects that QML creates asynchronously be built in the time between frames.
    m_engine->setIncubationController(m_window->incubationController());

    const DialogManager& dialogs = DialogManager::Instance();
    connect(&dialogs, &DialogManager::dialogOpened, this, &MainWindow::showDialog);
    // The view has the dialog as a property, so it must go while the dialog still exists.
    connect(&dialogs, &DialogManager::aboutToDelete, this, [this](PcbDialog* dialog) { m_dialogViews.erase(dialog); });
    // Dialogs that were open before the connection was made get their views here.
    for (PcbDialog* dialog : dialogs.openDialogs())
        showDialog(dialog);

    const SceneManager& scenes = SceneManager::Instance();
    // The old scene goes before the manager changes over, so two scenes do not exist side by side.
    connect(&scenes, &SceneManager::sceneAboutToChange, this, [this] { m_scene.reset(); });
    connect(&scenes, &SceneManager::sceneChanged, this, &MainWindow::showActiveScene);
    showActiveScene();
    m_window->show();
}

MainWindow::~MainWindow() {
    // Dialogs may refer to the scene and to services of any folder, so they go first.
    DialogManager::Instance().destroyAllDialogs();
    m_scene.reset();
    // Disconnecting comes after the dialogs are destroyed, so that a signal sent meanwhile still
    // erases its view. From here on no signal can reach the map of views while it is being
    // destroyed.
    DialogManager::Instance().disconnect(this);
}

QQuickItem* MainWindow::scene() const {
    return qobject_cast<QQuickItem*>(m_scene.get());
}

std::unique_ptr<QObject> MainWindow::create(const QUrl& source, const QVariantMap& properties) {
    QQmlComponent component(m_engine.get(), source);
    // Initial properties are set before the object is completed, so its bindings and start-up code
    // can already use them. The caller owns the result.
    std::unique_ptr<QObject> object(component.isReady() ? component.createWithInitialProperties(properties) : nullptr);
    if (!object)
        qCritical().noquote() << component.errorString();
    return object;
}

void MainWindow::showActiveScene() {
    if (const QUrl source = SceneManager::Instance().activeSource(); !source.isEmpty()) {
        const auto* host = m_window->property("sceneHost").value<QQuickItem*>();
        // The scene has its size before its root starts.
        m_scene = create(source, {{"parent", m_window->property("sceneHost")},
                                  {"width", host->width()},
                                  {"height", host->height()},
                                  {"focus", true}});
        if (m_scene)
            PcbSceneScaler().upscaleScene(*m_scene);
    }
    // Runs in each case: without a source, or when loading failed, the window is told that its
    // scene is null.
    m_window->setProperty("scene", QVariant::fromValue(scene()));
}

void MainWindow::showDialog(PcbDialog* dialog) {
    std::unique_ptr<QObject> view =
        create(dialog->source(),
               {{"dialog", QVariant::fromValue(dialog)}, {"parent", QVariant::fromValue(m_window->contentItem())}});
    if (!view) {
        // A dialog without a view is hidden rather than left open unseen.
        dialog->Hide();
        return;
    }
    // The view's `close` is looked up by name, as `open` is below, because the view is known here
    // as a plain `QObject`.
    connect(dialog, SIGNAL(closed()), view.get(), SLOT(close()));
    QMetaObject::invokeMethod(view.get(), "open");
    m_dialogViews[dialog] = std::move(view);
}

} // namespace lumetra
