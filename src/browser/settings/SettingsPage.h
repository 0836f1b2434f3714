#pragma once

#include "app/widgets/PcbInputField.h"
#include "browser/data/SignedInAccount.h"

namespace lumetra {

/// The signed-in user's account and unit system.
class SettingsPage : public lumetra::SignedInAccount {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content frame holds it")
    Q_PROPERTY(lumetra::PcbInputField* name READ name CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* email READ email CONSTANT)
    Q_PROPERTY(bool saving READ isSaving NOTIFY busyChanged)
    Q_PROPERTY(bool requestingPassword MEMBER m_requestingPassword NOTIFY busyChanged)

public:
    /// Fills the fields, each time the page comes into view. It sends nothing.
    void SetupAccountSettings();

    PcbInputField* name() { return &m_name; }
    PcbInputField* email() { return &m_email; }
    bool isSaving() const { return m_saving; }

    /// Sends what differs from the user's record: the name, and when that is answered the e-mail.
    Q_INVOKABLE void SaveChanges();
    Q_INVOKABLE void ChangePassword();
    /// 0 for millimetres, 1 for mils.
    Q_INVOKABLE void SetUnitSelection(int option);

Q_SIGNALS:
    void busyChanged();

private:
    void saveEmail(const QString& email);
    void setSaving(bool saving);

    PcbInputField m_name;
    PcbInputField m_email{{}, PcbInputField::ContentType::EmailAddress};
    bool m_saving = false;
    bool m_requestingPassword = false;
};

} // namespace lumetra
