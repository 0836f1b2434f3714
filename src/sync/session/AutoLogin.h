#pragma once

#include "base/Service.h"
#include "sync/net/Callbacks.h"

#include <vector>

namespace lumetra {

/// The silent sign-in after a failed request.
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

    /// Whether a failed sign-in was a verdict on the credentials, as opposed to a server that was not heard from.
    static bool isCredentialRefusal(qint64 code);

Q_SIGNALS:
    /// Once, as `areCredentialsRefused` becomes true.
    void credentialsRefused();

private:
    std::vector<Callbacks<>> m_waiting;
    bool m_credentialsRefused = false;
};

} // namespace lumetra
