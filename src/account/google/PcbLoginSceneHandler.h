#pragma once

#include "account/google/GoogleOauth.h"
#include "account/login/AccountActions.h"
#include "app/dialogs/DialogProgress.h"

namespace lumetra {

/// Behind the Google button of every login screen. A dialog covers the screen while a run lasts, and can cancel it.
class PcbLoginSceneHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool googleAvailable READ isGoogleAvailable CONSTANT)

public:
    explicit PcbLoginSceneHandler(QObject* parent = nullptr);

    bool isGoogleAvailable() const;

    /// Starts a run, in place of one that is under way. Without a client id it only says so.
    Q_INVOKABLE void handleGoogleLoginClick();

    /// Signs the user who is signed in in again where the user is, rather than going to the main menu.
    void setInPlace(bool inPlace) { m_inPlace = inPlace; }

Q_SIGNALS:
    /// A run in place has ended, failed or cancelled unless `signedIn`.
    void ended(bool signedIn);

private:
    void signIn(const GoogleUser& user);
    void hideProgress();

    AccountActions m_actions;
    std::unique_ptr<GoogleOauth> m_run;
    QPointer<DialogProgress> m_progress;
    bool m_inPlace = false;
};

} // namespace lumetra
