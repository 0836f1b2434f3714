/*
 * Checks for a stored user name when the menu's scene starts, and goes to the login scene when
 * there is none. Otherwise it acquires the user, and the callback initializes the content frame,
 * which waits until then. The same frame decides what the back key does.
 */
#include "browser/menu/MainMenu.h"

#include "account/users/UserRepository.h"
#include "app/window/AppShell.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "MainMenu";
} // namespace

MainMenu::MainMenu(QObject* parent) : BaseBehaviourWithNetworkListener(LOGTAG, parent) {
    connect(&AppShell::Instance(), &AppShell::backPressed, this, &MainMenu::onBackPressed);
}

void MainMenu::Start() {
    BaseBehaviourWithNetworkListener::Start();
    HandleUserAcquisition();
}

void MainMenu::HandleUserAcquisition() {
    PcbLog::d(LOGTAG, "starting user acquisition ...");
    if (Preferences::Instance().getString(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_NAME).isEmpty()) {
        PcbLog::d(LOGTAG, "load user FAILED! (no stored credentials)");
        SceneManager::Instance().loadScene(PcbLevels::LOGIN_PG);
        return;
    }
    UserRepository::acquireUser(this, [this] { m_frame.InitializeContentFrameHandler(); });
}

// A press that closes the project settings does not reach `m_backPress`, so it does not count
// towards the two that quit.
void MainMenu::onBackPressed() {
    if (m_frame.page() == ContentFrameHandler::Page::ProjectSettings)
        m_frame.CloseProjectSettings();
    else if (m_backPress.press(uiText("main_menu_press_again_to_exit")))
        AppShell::Instance().requestQuit();
}

} // namespace lumetra
