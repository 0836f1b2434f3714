/*
 * Leaves the editor through a chain of callbacks: wait for unsent edits, save the settings,
 * upload, wait again, then load the menu and clear the design. A special user skips all of this
 * and goes straight to the login page. The closing flag guards the chain against a second start
 * and tells the view what is going on.
 */
#include "view/hud/EditorExit.h"

#include "account/preferences/UserPreferenceRepository.h"
#include "app/analytics/PcbAnalyticsHelper.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "editor/InputHandler.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/SceneManager.h"
#include "sync/SmartProjectManager.h"
#include "sync/UnsentEditsGuard.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "PCBHud";

} // namespace

void EditorExit::close() {
    // The flag is set during the save, the upload and the departure, so a further press then has
    // no effect.
    if (m_closing)
        return;
    PcbAnalyticsHelper::logCloseBtnClicked();
    if (LoginDataHolder::Instance().isSpecialUserLogin())
        leaveTo(PcbLevels::LOGIN_PG);
    else
        UnsentEditsGuard::Instance().whenSafeToLeave(this, [this] { saveAndLeave(); });
}

void EditorExit::onBackPressed() {
    if (m_backPress.press(uiText("editor_press_again_to_exit")))
        close();
}

void EditorExit::saveAndLeave() {
    setClosing(true);
    // The active scene tells which editor is being closed, so this must come before any other
    // scene is loaded.
    if (SceneManager::Instance().activeScene() == PcbLevels::SCHEMATIC_EDITOR)
        PcbAnalyticsHelper::logSchematicEditorClose();
    else
        PcbAnalyticsHelper::logLayoutEditorClose();
    auto& projects = SmartProjectManager::Instance();
    // Both outcomes are only logged, so a failed save does not keep the user in the editor.
    UserPreferenceRepository::saveCurrentEditorSettings(
        {&projects, [] { PcbLog::d(LOGTAG, "EditorSettings saved successfully (pushed to server)"); },
         [](qint64 code, const QString& message) {
             PcbLog::d(LOGTAG, "EditorSettings saving FAILED [{0}]  [{1}]", code, message);
         }});
    projects.makeCaptureAndUpload(this, [this] {
        // The editor stayed operable during the upload, so there may be new edits, and the user may yet stay.
        setClosing(false);
        UnsentEditsGuard::Instance().whenSafeToLeave(this, [this] { leaveTo(PcbLevels::MAIN_MENU_PG); });
    });
}

// The elements, the settings and the project belong to objects that outlive the scene. They are
// reset here, or the next editor would still find the last design and tool in them.
void EditorExit::leaveTo(const QString& scene) {
    setClosing(true);
    InputHandler::Instance().stop();
    SceneManager::Instance().loadScene(scene);
    PCBElementsHolder::Instance().clearElements(true);
    PcbEditorSettings::Instance().setActiveMode(EditorMode::SELECT);
    SmartProjectManager::Instance().clearProjectData();
}

void EditorExit::setClosing(bool closing) {
    // Stores the new value and compares the old one, so that the signal is sent only for a real
    // change.
    if (std::exchange(m_closing, closing) != closing)
        Q_EMIT closingChanged();
}

} // namespace lumetra
