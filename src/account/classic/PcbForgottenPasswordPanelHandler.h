#pragma once

#include "account/login/AccountActions.h"
#include "app/widgets/PcbInputField.h"

namespace lumetra {

/// The small form of the classic account screen that asks for a password reset.
class PcbForgottenPasswordPanelHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the PcbAccountScreenHandler")
    Q_PROPERTY(lumetra::PcbInputField* email READ email CONSTANT)

public:
    explicit PcbForgottenPasswordPanelHandler(AccountActions& actions);

    PcbInputField* email() { return &m_email; }

    Q_INVOKABLE void okBtnPressed();

private:
    AccountActions& m_actions;
    PcbInputField m_email;
};

} // namespace lumetra
