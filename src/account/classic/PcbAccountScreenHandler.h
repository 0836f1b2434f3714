#pragma once

#include "account/classic/PcbForgottenPasswordPanelHandler.h"
#include "account/classic/PcbRegisterScreenHandler.h"
#include "account/login/KeptEditsNotice.h"
#include "app/BaseBehaviour.h"
#include "app/window/DoubleBackPress.h"

namespace lumetra {

/// The root of the classic login scene: the account screen, with the registration screen in its place on request.
class PcbAccountScreenHandler : public lumetra::BaseBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    /// Says how many edits of the account in the e-mail field wait on this device; empty while none does.
    Q_PROPERTY(QString keptEditsText READ keptEditsText NOTIFY keptEditsChanged)
    Q_PROPERTY(bool registering MEMBER m_registering NOTIFY layoutChanged)
    Q_PROPERTY(Panel panel MEMBER m_panel NOTIFY layoutChanged)
    Q_PROPERTY(lumetra::PcbInputField* email READ email CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* password READ password CONSTANT)
    Q_PROPERTY(lumetra::PcbRegisterScreenHandler* registration READ registration CONSTANT)
    Q_PROPERTY(lumetra::PcbForgottenPasswordPanelHandler* forgottenPassword READ forgottenPassword CONSTANT)

public:
    /// The note under the form: what to do after registering, or the offer of a new password after a wrong one.
    enum class Panel { NoPanel, RegisterInfo, ForgottenPassword };
    Q_ENUM(Panel)

    explicit PcbAccountScreenHandler(QObject* parent = nullptr);
    ~PcbAccountScreenHandler() override;

    QString versionText() const;
    bool isBusy() const { return m_actions.isBusy(); }
    const QString& keptEditsText() const { return m_keptEdits.text(); }
    PcbInputField* email() { return &m_email; }
    PcbInputField* password() { return &m_password; }
    PcbRegisterScreenHandler* registration() { return &m_registration; }
    PcbForgottenPasswordPanelHandler* forgottenPassword() { return &m_forgottenPassword; }

    Q_INVOKABLE void handleStandardLoginClick();
    /// Signs in if both fields hold something.
    Q_INVOKABLE void handleReturnKey();
    Q_INVOKABLE void handleRegisterClick();
    Q_INVOKABLE void handleAlreadyMemberClick();
    Q_INVOKABLE void onForgottenPasswordClicked();
    Q_INVOKABLE void handleTwitterBtnClicked();
    Q_INVOKABLE void handleFacebookBtnClicked();
    Q_INVOKABLE void closePanel() { show(false); }

Q_SIGNALS:
    void busyChanged();
    void keptEditsChanged();
    void layoutChanged();
    /// No field should have the caret.
    void focusDropped();

private:
    void show(bool registering, Panel panel = Panel::NoPanel);
    void showConfirmationDialog();
    void onBackPressed();

    /// The address typed last, kept for the next login scene of this run.
    static inline QString s_emailStringHolder;

    AccountActions m_actions;
    PcbInputField m_email{{}, PcbInputField::ContentType::EmailAddress};
    PcbInputField m_password{{}, PcbInputField::ContentType::Password};
    PcbRegisterScreenHandler m_registration{m_actions};
    PcbForgottenPasswordPanelHandler m_forgottenPassword{m_actions};
    KeptEditsNotice m_keptEdits{m_email};
    bool m_registering = false;
    Panel m_panel = Panel::NoPanel;
    DoubleBackPress m_backPress;
};

} // namespace lumetra
