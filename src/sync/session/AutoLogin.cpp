#include "sync/session/AutoLogin.h"

#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "platform/SceneManager.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/HttpStatusCodes.h"
#include "sync/session/Login.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

AutoLogin::AutoLogin() {
    auto& login = LoginDataHolder::Instance();
    const auto startAfresh = [this] {
        m_credentialsRefused = false;
        m_pausedUntil = QDeadlineTimer(0);
        m_nextPause = FIRST_PAUSE;
        endPause();
    };
    m_pauseOver.setSingleShot(true);
    m_pauseOver.setTimerType(Qt::PreciseTimer);
    connect(&m_pauseOver, &QTimer::timeout, this, [this] {
        // A timer counts in whole milliseconds and may fire a little early.
        if (!m_pauseEnds.hasExpired())
            m_pauseOver.start(std::chrono::milliseconds(m_pauseEnds.remainingTime() + 1));
        else
            Q_EMIT pauseChanged();
    });
    connect(&login, &LoginDataHolder::signedIn, this, startAfresh);
    connect(&login, &LoginDataHolder::signedOut, this, startAfresh);
}

bool AutoLogin::isCredentialRefusal(qint64 code, const QString& text) {
    if (ClientErrors::isSignInPause(code, text))
        return false;
    return code == HttpStatusCodes::UNAUTHORIZED.statusCode ||
           (ClientErrors::isRefusal(code) && code != PcbErrorConstants::GENERAL_FAILURE.code);
}

void AutoLogin::pause(qint64 code, const QString& text) {
    m_pauseCode = code;
    m_pauseText = text;
    // A sign-in within the pause costs the account nothing, so a longer pause than ours may be asked about sooner.
    const std::chrono::seconds wait = std::min(ClientErrors::retryTimeOf(text).value_or(m_nextPause), LONGEST_PAUSE);
    m_nextPause = std::min(m_nextPause * 2, LONGEST_PAUSE);
    m_pausedUntil = QDeadlineTimer(wait, Qt::PreciseTimer);
    // A refusal for too many requests may have other reasons than guesses.
    const bool wasByGuesses = std::exchange(m_pausedByGuesses, code == PcbErrorConstants::BAD_PARAMETERS.code);
    const std::optional<std::chrono::seconds> named = ClientErrors::retryTimeOf(text);
    m_pauseEndKnown = named.has_value();
    m_pauseEnds = QDeadlineTimer(named.value_or(wait), Qt::PreciseTimer);
    m_pauseOver.start(std::chrono::milliseconds(m_pauseEnds.remainingTime() + 1));
    if (wasByGuesses || m_pausedByGuesses)
        Q_EMIT pauseChanged();
    PcbLog::d("AutoLogin", "the server paused the sign-ins, the next one goes in {0} s", qint64(wait.count()));
}

void AutoLogin::endPause() {
    m_pauseOver.stop();
    if (std::exchange(m_pausedByGuesses, false))
        Q_EMIT pauseChanged();
}

std::optional<std::chrono::seconds> AutoLogin::guessPauseLeft() const {
    if (!isPausedByGuesses() || !m_pauseEndKnown)
        return std::nullopt;
    // Rounded up, so that it never says the pause is over before it is.
    return std::chrono::ceil<std::chrono::seconds>(m_pauseEnds.remainingTimeAsDuration());
}

QString AutoLogin::guessPauseText() const {
    if (!isPausedByGuesses())
        return {};
    const std::optional<std::chrono::seconds> left = guessPauseLeft();
    return left ? uiText("signin_paused_for", ClientErrors::describeWait(*left)) : uiText("signin_paused");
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
    if (isPaused()) {
        callbacks.fail(m_pauseCode, m_pauseText);
        return;
    }

    m_waiting.push_back(std::move(callbacks));
    if (m_waiting.size() > 1)
        return;

    const auto onSuccess = [this](const LoginObject&) {
        m_nextPause = FIRST_PAUSE;
        for (const auto& waiting : std::exchange(m_waiting, {}))
            waiting.succeed();
    };
    const auto& login = LoginDataHolder::Instance();
    const auto onError = [this, &login, email = login.email(), pass = login.pass()](qint64 code, const QString& text) {
        // A refusal of credentials that have been replaced meanwhile says nothing about the new ones.
        const bool sameCredentials = login.email() == email && login.pass() == pass;
        if (ClientErrors::isSignInPause(code, text)) {
            // It is the account's pause, whatever the password.
            if (login.email() == email)
                pause(code, text);
        } else {
            // Whatever the server said instead, a pause that it named before is no news any more.
            if (login.email() == email)
                endPause();
            if (isCredentialRefusal(code, text) && sameCredentials && !std::exchange(m_credentialsRefused, true))
                Q_EMIT credentialsRefused();
        }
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
