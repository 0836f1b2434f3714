#include "sync/session/AutoLogin.h"

#include "platform/SceneManager.h"
#include "sync/net/ClientErrors.h"
#include "sync/session/Login.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

void AutoLogin::doAutoLogin(Callbacks<> callbacks) {
    if (!LoginDataHolder::Instance().hasCredentials()) {
        showLoginScene();
        callbacks.fail(ClientErrors::SIGNED_OUT);
        return;
    }

    m_waiting.push_back(std::move(callbacks));
    if (m_waiting.size() > 1)
        return;

    const auto onSuccess = [this](const LoginObject&) {
        for (const auto& waiting : std::exchange(m_waiting, {}))
            waiting.succeed();
    };
    const auto onError = [this](qint64 code, const QString& text) {
        for (const auto& waiting : std::exchange(m_waiting, {}))
            waiting.fail(code, text);
    };
    Login::doStandardLogin({this, onSuccess, onError});
}

void AutoLogin::showLoginScene() {
    if (auto& scenes = SceneManager::Instance(); scenes.activeScene() != PcbLevels::LOGIN_PG)
        scenes.loadScene(PcbLevels::LOGIN_PG);
}

} // namespace lumetra
