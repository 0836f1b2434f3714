#pragma once

#include <QObject>
#include <QVariantMap>

#include <map>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace lumetra {

class PcbDialog;

/// The application's one window and its QML engine. It shows the `SceneManager`'s scene, the open dialogs and the
/// toasts. Make it after the services and destroy it before them.
class MainWindow : public QObject {
public:
    /// Throws `std::runtime_error` when the window's QML cannot be loaded.
    MainWindow();
    ~MainWindow() override;

    QQmlEngine& engine() const { return *m_engine; }
    QQuickWindow& window() const { return *m_window; }
    /// The root item of the active scene, or null.
    QQuickItem* scene() const;

private:
    std::unique_ptr<QObject> create(const QUrl& source, const QVariantMap& properties);
    void showActiveScene();
    void showDialog(PcbDialog* dialog);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_scene;
    std::map<PcbDialog*, std::unique_ptr<QObject>> m_dialogViews;
};

} // namespace lumetra
