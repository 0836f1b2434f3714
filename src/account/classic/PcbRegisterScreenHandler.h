#pragma once

#include "account/login/AccountActions.h"
#include "app/dialogs/DialogProgress.h"
#include "app/widgets/PcbInputField.h"

#include <array>

namespace lumetra {

/// The classic registration form. Its button works only while every field is valid, so the fields say what is wrong
/// with them as soon as the user has left them.
class PcbRegisterScreenHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the PcbAccountScreenHandler")
    Q_PROPERTY(bool validUi READ isValidUi NOTIFY edited)
    Q_PROPERTY(lumetra::PcbInputField* name READ name CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* email READ email CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* password READ password CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* password2 READ password2 CONSTANT)

public:
    explicit PcbRegisterScreenHandler(AccountActions& actions);

    PcbInputField* name() { return &m_name; }
    PcbInputField* email() { return &m_email; }
    PcbInputField* password() { return &m_password; }
    PcbInputField* password2() { return &m_password2; }

    bool isValidUi() const;
    /// Empties the form but for the address.
    void reset(const QString& address);

    Q_INVOKABLE void handleRegisterClick();

Q_SIGNALS:
    void edited();
    /// The account is made, and the user has read that.
    void finished();

private:
    void installValidators();
    void followActions();
    void onEdited();
    void validateFields();

    AccountActions& m_actions;
    PcbInputField m_name;
    PcbInputField m_email{{}, PcbInputField::ContentType::EmailAddress};
    PcbInputField m_password{{}, PcbInputField::ContentType::Password};
    PcbInputField m_password2{{}, PcbInputField::ContentType::Password};
    const std::array<PcbInputField*, 4> m_fields{&m_name, &m_email, &m_password, &m_password2};
    QPointer<DialogProgress> m_progress;
};

} // namespace lumetra
