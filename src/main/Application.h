#pragma once

#include "account/login/SignInAgainPrompt.h"
#include "app/AppServices.h"
#include "app/ReportingServices.h"
#include "app/SyncFeedback.h"
#include "app/window/MainWindow.h"
#include "editor/EditorServices.h"
#include "model/ModelServices.h"
#include "platform/PlatformServices.h"
#include "schematic/SchematicServices.h"
#include "sync/SyncServices.h"
#include "view/ViewServices.h"

namespace lumetra {

/// The whole application: every folder's services, lowest first, and then the window.
/// `AppShell::quitting` says when it is done.
class Application : public QObject {
public:
    explicit Application(ConfigurationValues configuration);

    /// Reads the stored credentials and then opens the first scene.
    void start();

    MainWindow& mainWindow() { return m_window; }
    ReportingServices& reporting() { return m_reporting; }

private:
    void registerScenes();

    PlatformServices m_platform;
    ModelServices m_model;
    SyncServices m_sync;
    AppServices m_app;
    ReportingServices m_reporting;
    SyncFeedback m_syncFeedback;
    SignInAgainPrompt m_signInAgain;
    EditorServices m_editor;
    ViewServices m_view;
    SchematicServices m_schematic;
    MainWindow m_window;
};

} // namespace lumetra
