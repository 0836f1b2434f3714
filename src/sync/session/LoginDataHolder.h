#pragma once

#include "base/Service.h"
#include "protocol/LoginObject.h"
#include "protocol/PcbUser.h"

#include <QObject>

#include <optional>

namespace lumetra {

/// Who is signed in, and with which credentials.
class LoginDataHolder : public QObject, public Service<LoginDataHolder> {
    Q_OBJECT

public:
    /// Starts with the stored credentials.
    LoginDataHolder();

    const QString& email() const { return m_email; }
    const QString& pass() const { return m_pass; }
    /// Drops the user record when it is somebody else's.
    void setCredentials(const QString& email, const QString& pass);
    /// For a sign-in with Google: the password is made up here, and only this device's silent sign-in knows it.
    void setGoogleCredentials(const QString& email);
    /// Whether the credentials came from a sign-in with Google, so that the user cannot type the password.
    bool isGoogleSignIn() const { return m_viaGoogle; }
    bool hasCredentials() const { return !m_email.isEmpty() && !m_pass.isEmpty(); }
    /// The password as requests carry it; empty for an empty password.
    QString getEncryptedPass() const;

    /// Whether the credentials in use are those of the offline editor mode, in which nothing is sent.
    bool isSpecialUserLogin() const { return areSpecialCredentials(m_email, m_pass); }
    static bool areSpecialCredentials(const QString& email, const QString& pass);

    /// Absent until the server has sent it, and in the offline editor mode.
    const std::optional<PcbUser>& pcbUser() const { return m_pcbUser; }
    void setPcbUser(std::optional<PcbUser> user);
    PcbUser getUserOrCreateSpecial() const;
    QString userName() const { return m_pcbUser ? m_pcbUser->name : QString(); }

    void loadCurrentUserAndPassFromStorage();
    void writeCurrentUserAndPassToStorage() const;

    /// Forgets the user, the session and the credentials, also the stored ones.
    void signOut();
    /// Tells whether an operation under way still belongs to the user who started it.
    int signOutCount() const { return m_signOutCount; }

Q_SIGNALS:
    /// Also on entering and leaving the offline editor mode.
    void userChanged();
    /// After every successful sign-in, the silent ones included.
    void signedIn(const lumetra::LoginObject& login);
    void signedOut();

private:
    QString m_email;
    QString m_pass;
    bool m_viaGoogle = false;
    std::optional<PcbUser> m_pcbUser;
    int m_signOutCount = 0;
};

} // namespace lumetra
