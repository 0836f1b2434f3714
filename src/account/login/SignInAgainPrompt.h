#pragma once

#include "account/google/PcbLoginSceneHandler.h"
#include "account/login/AccountActions.h"

#include <QPointer>

namespace lumetra {

class PcbDialog;

/// Asks for the password where the user is, once the server has refused the stored one (as after a password reset on
/// another device). The open project and its unsent edits stay as they are, and go to the server once the user is
/// signed in again. After "Later" it asks again with the next edit that cannot be sent. A user who signed in with
/// Google does not know the password of this device, and is offered the Google sign-in instead.
class SignInAgainPrompt : public QObject {
public:
    /// Needs `SyncServices` and `AppServices`.
    SignInAgainPrompt();

private:
    void show();
    bool isShowing() const;
    void followQueue();
    void askForPassword();
    void offerGoogle();

    AccountActions m_actions;
    PcbLoginSceneHandler m_google;
    QPointer<PcbDialog> m_dialog;
    /// How many edits waited when the user last put the prompt off.
    int m_waitingWhenDeclined = -1;
};

} // namespace lumetra
