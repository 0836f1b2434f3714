/*
 * Sends account changes from the settings page one after the other. `m_saving` is set before the
 * name goes out and cleared when the e-mail step ends, with or without a request.
 */
#include "browser/settings/SettingsPage.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "browser/data/AccountChanges.h"
#include "model/store/PcbEditorSettings.h"

namespace lumetra {

void SettingsPage::SetupAccountSettings() {
    m_name.reset(userName());
    m_email.reset(userEmail());
}

void SettingsPage::SaveChanges() {
    if (m_saving)
        return;
    setSaving(true);
    if (m_name.text() == userName())
        return saveEmail(m_email.text());
    // The e-mail is taken now, because the fields may be refilled before the name is answered. The
    // result is ignored, so a refused name does not hold the e-mail back.
    AccountChanges::changeName(this, m_name.text(), [this, email = m_email.text()](bool) { saveEmail(email); });
}

void SettingsPage::saveEmail(const QString& email) {
    if (email == userEmail())
        return setSaving(false);
    AccountChanges::changeEmail(this, email, [this](bool) { setSaving(false); });
}

void SettingsPage::setSaving(bool saving) {
    m_saving = saving;
    Q_EMIT busyChanged();
}

void SettingsPage::ChangePassword() {
    // Sets the flag and returns if it was set already, so a second press sends nothing.
    if (std::exchange(m_requestingPassword, true))
        return;
    Q_EMIT busyChanged();
    AccountChanges::changePassword(this, [this](bool sent) {
        if (sent)
            ToastManager::Instance().show(uiText("forgotten_password_confirmation"));
        m_requestingPassword = false;
        Q_EMIT busyChanged();
    });
}

void SettingsPage::SetUnitSelection(int option) {
    // Any option but 0 selects mils.
    PcbEditorSettings::Instance().OnUnitChangedInMainMenu(option == 0 ? UnitSystem::METRIC_MM
                                                                      : UnitSystem::IMPERIAL_MIL);
    Q_EMIT unitChanged();
    AccountChanges::saveUnitSystem(this);
}

} // namespace lumetra
