#pragma once

#include "base/Service.h"
#include "sync/net/Callbacks.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <optional>
#include <vector>

namespace lumetra {

/// The silent sign-in after a failed request. A pause of the account's sign-ins, which the server makes after many
/// failed guesses from anywhere, is waited out: until it is over every silent sign-in fails at once, and then the next
/// one asks again with the same credentials.
class AutoLogin : public QObject, public Service<AutoLogin> {
    Q_OBJECT

public:
    AutoLogin();

    /// Calls that overlap share one sign-in. Without credentials this opens the login scene and fails at once.
    void doAutoLogin(Callbacks<> callbacks);

    /// The server has refused the stored credentials, perhaps because the password was changed elsewhere. Until the
    /// next sign-in, every silent one fails at once, without asking the server again.
    bool areCredentialsRefused() const { return m_credentialsRefused; }

    /// Loads the login scene unless it is showing.
    static void showLoginScene();

    /// Whether a failed sign-in was a verdict on the credentials, as opposed to a server that was not heard from or
    /// that paused the account's sign-ins for a while.
    static bool isCredentialRefusal(qint64 code, const QString& text);

    /// How long to wait when the server pauses the sign-ins and does not say for how long: the first time, then twice
    /// as long for each further pause in a row, up to `LONGEST_PAUSE`.
    static constexpr std::chrono::seconds FIRST_PAUSE{2};
    static constexpr std::chrono::seconds LONGEST_PAUSE{300};

    /// True until the server's pause of the sign-ins is over.
    bool isPaused() const { return !m_pausedUntil.hasExpired(); }

    /// True while the last silent sign-in found the account's sign-ins paused after failed guesses (from elsewhere,
    /// since the credentials of this device were not refused), until the pause that the server named is over.
    bool isPausedByGuesses() const { return m_pausedByGuesses && !m_pauseEnds.hasExpired(); }
    /// What the server said is left of that pause, when it said so; the server's own figure, which may be longer than
    /// the wait before the next sign-in.
    std::optional<std::chrono::seconds> guessPauseLeft() const;
    /// A sentence for the user about that pause: that sign-ins are paused, why, and for how long; empty while
    /// `isPausedByGuesses` is false.
    QString guessPauseText() const;

Q_SIGNALS:
    /// Once, as `areCredentialsRefused` becomes true.
    void credentialsRefused();
    /// As `isPausedByGuesses` may have changed: when a silent sign-in ends or the pause is over.
    void pauseChanged();

private:
    void pause(qint64 code, const QString& text);
    void endPause();

    std::vector<Callbacks<>> m_waiting;
    bool m_credentialsRefused = false;
    QDeadlineTimer m_pausedUntil{0};
    /// The server's refusal, which every sign-in within the pause reports.
    qint64 m_pauseCode = 0;
    QString m_pauseText;
    std::chrono::seconds m_nextPause = FIRST_PAUSE;
    /// The pause is the account's, after failed guesses, and ends as the server said, when it said so.
    bool m_pausedByGuesses = false;
    bool m_pauseEndKnown = false;
    QDeadlineTimer m_pauseEnds{0};
    QTimer m_pauseOver;
};

} // namespace lumetra
