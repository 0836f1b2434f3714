#pragma once

#include "app/AppServices.h"
#include "app/window/MainWindow.h"
#include "model/layers/LayerManager.h"
#include "model/store/PcbEditorSettings.h"
#include "platform/PlatformServices.h"
#include "sync/net/NetServices.h"

namespace lumetra {

/// The whole application: every folder's services, lowest first, and then the window.
/// `AppShell::quitting` says when it is done.
class Application : public QObject {
public:
    explicit Application(ConfigurationValues configuration);

    /// Reads the stored credentials and then opens the first scene.
    void start();

    MainWindow& mainWindow() { return m_window; }

private:
    void registerScenes();

    PlatformServices m_platform;
    LayerManager m_layers;
    PcbEditorSettings m_editorSettings;
    NetServices m_net;
    AppServices m_app;
    MainWindow m_window;
};

} // namespace lumetra
