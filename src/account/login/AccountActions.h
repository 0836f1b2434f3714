#pragma once

#include "protocol/RegisterDto.h"
#include "sync/net/Callbacks.h"

namespace lumetra {

/// What the login screens of every design do once their fields are valid. It reports each failure in a toast, and
/// runs one request at a time: whatever is asked for while it is busy is ignored.
class AccountActions : public QObject {
    Q_OBJECT

public:
    /// Ends the offline editor mode, which the user has left if a login screen is showing.
    AccountActions();

    /// Leads to the main menu, or with the offline credentials straight to the layout editor.
    void signIn(const QString& email, const QString& password);
    /// As the user who is signed in, with a new password, where the user is: the scene and the open project stay.
    void signInAgain(const QString& password);
    /// With what a `GoogleOauth` run has read.
    void signInWithGoogle(const QString& email, const QString& accessToken);
    /// As `signInAgain`, for a user who signed in with Google. Another Google account than the one signed in is
    /// refused here: the edits that wait are not to go out under its name.
    void signInWithGoogleAgain(const QString& email, const QString& accessToken);
    void registerAccount(const RegisterDto& form);
    void requestPasswordReset(const QString& email);

    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    void busyChanged();
    void signInFailed(qint64 code);
    void signedInAgain();
    void registered();
    /// A registration has failed because its address has an account.
    void emailTaken();
    void passwordResetRequested();
    void passwordResetFailed(qint64 code);

private:
    /// Busy from now until one of the two runs.
    Callbacks<> begin(std::function<void()> onSuccess, OnResponseError onError);
    void setBusy(bool busy);

    bool m_busy = false;
};

} // namespace lumetra
