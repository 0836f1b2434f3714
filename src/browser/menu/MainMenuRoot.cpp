/*
 * Runs the sign-in check and the back key for the menu's root, and leaves the rest to two virtual
 * methods. `Start` leads to the login scene or to `onUserLoaded`. A back press goes to
 * `closeTopmost` before it can count towards quitting.
 */
#include "browser/menu/MainMenuRoot.h"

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

MainMenuRoot::MainMenuRoot(const QString& name, QObject* parent) : BaseBehaviourWithNetworkListener(name, parent) {
    connect(&AppShell::Instance(), &AppShell::backPressed, this, &MainMenuRoot::onBackPressed);
}

void MainMenuRoot::Start() {
    BaseBehaviourWithNetworkListener::Start();
    HandleUserAcquisition();
}

void MainMenuRoot::HandleUserAcquisition() {
    PcbLog::d(LOGTAG, "starting user acquisition ...");
    if (Preferences::Instance().getString(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_NAME).isEmpty()) {
        PcbLog::d(LOGTAG, "load user FAILED! (no stored credentials)");
        SceneManager::Instance().loadScene(PcbLevels::LOGIN_PG);
        // Without a stored name there is nobody to acquire, and `onUserLoaded` must not run
        // without a user.
        return;
    }
    UserRepository::acquireUser(this, [this] { onUserLoaded(); });
}

void MainMenuRoot::onBackPressed() {
    if (!closeTopmost() && m_backPress.press(uiText("main_menu_press_again_to_exit")))
        AppShell::Instance().requestQuit();
}

} // namespace lumetra
