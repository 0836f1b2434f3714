#pragma once

#include "base/Service.h"

#include <QSettings>

namespace lumetra {

namespace PreferenceKeys {

inline constexpr auto KEY_UUID = "application_uuid";
inline constexpr auto KEY_LAST_LOGGED_IN_USER_NAME = "last_logged_in_user_name";
/// An entry of the `CredentialStore`, never of the preferences.
inline constexpr auto KEY_LAST_LOGGED_IN_USER_PASS = "last_logged_in_user_pass";
/// An entry of the `CredentialStore`: the token of the session that the last sign-in opened.
inline constexpr auto KEY_SESSION_TOKEN = "session_token";
inline constexpr auto KEY_SUCCESFULL_EXPORT_DONT_SHOW_AGAIN = "succ_export_panel_dont_show";
/// A prefix; the version number follows.
inline constexpr auto KEY_DONT_NOTIFY_FOR_V_ = "dont_notify_for_version_";

} // namespace PreferenceKeys

/// Texts and integers that survive a restart, in a plain file. Secrets belong in the `CredentialStore`.
class Preferences : public Service<Preferences> {
public:
    explicit Preferences(const QString& path);

    QString getString(const QString& key) const;
    int getInt(const QString& key) const;
    void setString(const QString& key, const QString& value);
    void setInt(const QString& key, int value);
    void remove(const QString& key);

private:
    QSettings m_file;
};

} // namespace lumetra
