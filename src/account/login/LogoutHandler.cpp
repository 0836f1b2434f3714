#include "account/login/LogoutHandler.h"

#include "base/PcbLog.h"
#include "model/store/PcbEditorSettings.h"
#include "sync/SmartProjectManager.h"
#include "sync/UnsentEditsGuard.h"
#include "sync/session/AutoLogin.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "LogoutHandler";
} // namespace

void Logout::doLogout() {
    SmartProjectManager::Instance().clearProjectData();
    LoginDataHolder::Instance().signOut();
    // The next user may have no stored preference to replace this one's.
    PcbEditorSettings::Instance().setActiveUnitSystem(UnitSystem::METRIC_MM);
    AutoLogin::showLoginScene();
}

void LogoutHandler::handleLogoutClick() {
    PcbLog::d(LOGTAG, "logout btn clicked");
    UnsentEditsGuard::Instance().whenSafeToLeave(this, Logout::doLogout);
}

} // namespace lumetra
