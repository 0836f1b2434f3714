/*
 * Holds the credentials in memory and moves them to and from two stores: the e-mail and the Google
 * flag go to the preferences, the password to the credential store. Setting credentials changes
 * memory alone; writing them is a separate call, which the sign-in makes after the server has
 * accepted them. The user record goes when the credentials pass to somebody else, when the offline
 * mode is entered or left, and on signing out.
 */
#include "sync/session/LoginDataHolder.h"

#include "base/Guid.h"
#include "base/MD5Hash.h"
#include "base/PcbLog.h"
#include "platform/Configuration.h"
#include "platform/CredentialStore.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"

namespace lumetra {

namespace {
constexpr auto KEY_SIGNED_IN_WITH_GOOGLE = "last_logged_in_with_google";
} // namespace

LoginDataHolder::LoginDataHolder() {
    PcbLog::d("LoginDataHolder", "creating new holder ...");
    loadCurrentUserAndPassFromStorage();
}

void LoginDataHolder::setCredentials(const QString& email, const QString& pass) {
    // Must be read before the members are overwritten, since it judges the credentials held so
    // far.
    const bool wasSpecial = isSpecialUserLogin();
    // Letter case is ignored, so going from "Ann@x" to "ann@x" keeps the record. Without a record
    // there is nobody to differ from.
    const bool someoneElse = m_pcbUser && email.compare(m_pcbUser->email, Qt::CaseInsensitive) != 0;
    m_email = email;
    m_pass = pass;
    m_viaGoogle = false;
    if (someoneElse || isSpecialUserLogin() != wasSpecial)
        setPcbUser(std::nullopt);
}

void LoginDataHolder::setGoogleCredentials(const QString& email) {
    setCredentials(email, newGuid());
    // Has to follow `setCredentials`, which resets the flag to false.
    m_viaGoogle = true;
}

QString LoginDataHolder::getEncryptedPass() const {
    return m_pass.isEmpty() ? QString() : PcbEncrypter::getEncrypted(m_pass);
}

bool LoginDataHolder::areSpecialCredentials(const QString& email, const QString& pass) {
    const auto& settings = Configuration::Instance();
    // The checks for empty strings keep a signed-out holder from matching a configuration that
    // names no offline user.
    return !email.isEmpty() && !pass.isEmpty() && email == settings.offlineUser && pass == settings.offlinePassword;
}

void LoginDataHolder::setPcbUser(std::optional<PcbUser> user) {
    m_pcbUser = std::move(user);
    Q_EMIT userChanged();
}

PcbUser LoginDataHolder::getUserOrCreateSpecial() const {
    return m_pcbUser ? *m_pcbUser : PcbUser::createSpecialUser(Configuration::Instance().offlineUser);
}

void LoginDataHolder::loadCurrentUserAndPassFromStorage() {
    // This also resets the Google flag, so the stored flag is applied afterwards.
    setCredentials(Preferences::Instance().getString(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_NAME),
                   CredentialStore::Instance().get(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_PASS));
    // Credentials stored before this was kept came from Google when Google's tokens lie beside them.
    const QString viaGoogle = Preferences::Instance().getString(KEY_SIGNED_IN_WITH_GOOGLE);
    m_viaGoogle = viaGoogle.isEmpty() ? !CredentialStore::Instance().get(CredentialStore::KEY_GOOGLE_TOKEN).isEmpty()
                                      : viaGoogle == "1";
}

void LoginDataHolder::writeCurrentUserAndPassToStorage() const {
    Preferences::Instance().setString(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_NAME, m_email);
    CredentialStore::Instance().set(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_PASS, m_pass);
    Preferences::Instance().setString(KEY_SIGNED_IN_WITH_GOOGLE, m_viaGoogle ? "1" : "0");
}

void LoginDataHolder::signOut() {
    ++m_signOutCount;
    m_email.clear();
    m_pass.clear();
    m_viaGoogle = false;
    HttpClient::Instance().clearCookies();
    Preferences::Instance().remove(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_NAME);
    Preferences::Instance().remove(KEY_SIGNED_IN_WITH_GOOGLE);
    CredentialStore::Instance().remove(PreferenceKeys::KEY_LAST_LOGGED_IN_USER_PASS);
    CredentialStore::Instance().remove(PreferenceKeys::KEY_SESSION_TOKEN);
    CredentialStore::Instance().remove(CredentialStore::KEY_GOOGLE_TOKEN);
    // The credentials are cleared before the signals go out, so a listener already finds none, and
    // the reply to a sign-in still under way no longer matches the credentials it began with.
    setPcbUser(std::nullopt);
    Q_EMIT signedOut();
}

} // namespace lumetra
