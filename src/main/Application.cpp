/*
 * Ties the services together and decides which scene opens first. The constructor registers a QML
 * file for each scene according to the configured design, which has to happen before start loads
 * one. start waits for the stored credentials and goes on in their callback.
 */
#include "main/Application.h"

#include "schematic/macros/MacroDialog.h"

namespace lumetra {

namespace {

struct SceneFile {
    const char* scene;
    /// Below qrc:/qt/qml/Lumetra/.
    const char* file;
    /// Every design, when absent.
    std::optional<Design> design;
};

/// Of the rows that fit a scene and the chosen design, the last counts.
const std::vector<SceneFile> SCENE_FILES{
    {PcbLevels::LOGIN_PG, "Account/LoginScene.qml"},
    {PcbLevels::LOGIN_PG, "Account/ClassicLoginScene.qml", Design::Classic},
    {PcbLevels::LOGIN_PG, "Account/ClassicLoginScene.qml", Design::Unified},
    {PcbLevels::MAIN_MENU_PG, "Browser/MainMenuScene.qml"},
    {PcbLevels::MAIN_MENU_PG, "Browser/ClassicMainMenuScene.qml", Design::Classic},
    {PcbLevels::MAIN_MENU_PG, "Browser/ClassicMainMenuScene.qml", Design::Unified},
    {PcbLevels::LAYOUT_EDITOR_PG, "View/LayoutEditorScene.qml"},
    {PcbLevels::LAYOUT_EDITOR_PG, "View/ClassicEditorScene.qml", Design::Classic},
    {PcbLevels::LAYOUT_EDITOR_PG, "View/UnifiedEditorScene.qml", Design::Unified},
    {PcbLevels::SCHEMATIC_EDITOR, "Schematic/SchematicEditorScene.qml"},
};

} // namespace

Application::Application(ConfigurationValues configuration) : m_platform(std::move(configuration)) {
    registerScenes();
    // With this object as the context, the connection ends when the application is destroyed.
    connect(&DialogManager::Instance(), &DialogManager::macroDialogRequested, this,
            [this] { DialogManager::Instance().show<MacroDialog>(this); });
}

void Application::start() {
    m_platform.credentials.load(this, [this] {
        auto& login = LoginDataHolder::Instance();
        // This must come before the checks below, which ask about the user it loads.
        login.loadCurrentUserAndPassFromStorage();
        // What this account could not send last time goes before anything new.
        if (login.hasCredentials() && !login.isSpecialUserLogin())
            m_sync.pushQueue.setAccount(login.email());
        m_platform.scenes.loadScene(login.hasCredentials() ? PcbLevels::MAIN_MENU_PG : PcbLevels::LOGIN_PG);
    });
}

void Application::registerScenes() {
    for (const auto& [scene, file, design] : SCENE_FILES) {
        // General rows stand before those of a design, so a later registration replaces them. With
        // Design::Unified the editor ends at UnifiedEditorScene.qml, while the schematic editor
        // keeps its only row.
        if (!design || design == m_platform.configuration.design)
            m_platform.scenes.registerScene(scene, QUrl(QString("qrc:/qt/qml/Lumetra/") + file));
    }
}

} // namespace lumetra
