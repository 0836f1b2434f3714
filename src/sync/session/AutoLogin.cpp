#include "sync/session/AutoLogin.h"

#include "platform/SceneManager.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/HttpStatusCodes.h"
#include "sync/session/Login.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

AutoLogin::AutoLogin() {
    auto& login = LoginDataHolder::Instance();
    connect(&login, &LoginDataHolder::signedIn, this, [this] { m_credentialsRefused = false; });
    connect(&login, &LoginDataHolder::signedOut, this, [this] { m_credentialsRefused = false; });
}

bool AutoLogin::isCredentialRefusal(qint64 code) {
    return code == HttpStatusCodes::UNAUTHORIZED.statusCode ||
           (ClientErrors::isRefusal(code) && code != PcbErrorConstants::GENERAL_FAILURE.code);
}

void AutoLogin::doAutoLogin(Callbacks<> callbacks) {
    if (!LoginDataHolder::Instance().hasCredentials()) {
        showLoginScene();
        callbacks.fail(ClientErrors::SIGNED_OUT);
        return;
    }
    if (m_credentialsRefused) {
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
    const auto& login = LoginDataHolder::Instance();
    const auto onError = [this, &login, email = login.email(), pass = login.pass()](qint64 code, const QString& text) {
        // A refusal of credentials that have been replaced meanwhile says nothing about the new ones.
        const bool sameCredentials = login.email() == email && login.pass() == pass;
        if (isCredentialRefusal(code) && sameCredentials && !std::exchange(m_credentialsRefused, true))
            Q_EMIT credentialsRefused();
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
