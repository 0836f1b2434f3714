#pragma once

#include "account/login/AccountActions.h"
#include "account/login/KeptEditsNotice.h"
#include "app/BaseBehaviour.h"
#include "app/widgets/PcbInputField.h"

#include <QTimer>

namespace lumetra {

/// The root of the login scene: signing in, registering and asking for a password reset, one area at a time.
class LoginScreen : public lumetra::BaseBehaviourWithNetworkListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Area area READ area NOTIFY areaChanged)
    Q_PROPERTY(QString mailSentTitle MEMBER m_mailSentTitle NOTIFY areaChanged)
    Q_PROPERTY(QString mailSentText MEMBER m_mailSentText NOTIFY areaChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    /// Says how many edits of the account in the e-mail field wait on this device; empty while none does.
    Q_PROPERTY(QString keptEditsText READ keptEditsText NOTIFY keptEditsChanged)
    Q_PROPERTY(lumetra::PcbInputField* loginEmail READ loginEmail CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* loginPassword READ loginPassword CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* registrationName READ registrationName CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* registrationEmail READ registrationEmail CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* registrationPassword READ registrationPassword CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* registrationRepeatPassword READ registrationRepeatPassword CONSTANT)
    Q_PROPERTY(lumetra::PcbInputField* forgottenPwEmail READ forgottenPwEmail CONSTANT)

public:
    enum class Area { Login, Registration, ForgottenPassword, MailSent };
    Q_ENUM(Area)

    static constexpr std::chrono::milliseconds MAIL_SENT_TIME{3500};

    explicit LoginScreen(QObject* parent = nullptr);

    void Start() override;

    Area area() const { return m_area; }
    bool isBusy() const { return m_actions.isBusy(); }
    const QString& keptEditsText() const { return m_keptEdits.text(); }

    PcbInputField* loginEmail() { return &m_loginEmail; }
    PcbInputField* loginPassword() { return &m_loginPassword; }
    PcbInputField* registrationName() { return &m_registrationName; }
    PcbInputField* registrationEmail() { return &m_registrationEmail; }
    PcbInputField* registrationPassword() { return &m_registrationPassword; }
    PcbInputField* registrationRepeatPassword() { return &m_registrationRepeatPassword; }
    PcbInputField* forgottenPwEmail() { return &m_forgottenPwEmail; }

    Q_INVOKABLE void ShowLoginScreen();
    Q_INVOKABLE void ShowRegistrationScreen();
    Q_INVOKABLE void ShowForgottenPasswordScreen();

    /// True while the pointer rests on the confirmation's own way back. The confirmation then waits for the click,
    /// rather than bring the login form under it when its time is up, and goes once the pointer leaves.
    Q_INVOKABLE void holdMailSent(bool held);

    Q_INVOKABLE void HandleStandardLoginClick();
    Q_INVOKABLE void HandleRegisterClick();
    Q_INVOKABLE void HandlePasswordReminderClick();

Q_SIGNALS:
    void areaChanged();
    void busyChanged();
    void keptEditsChanged();

private:
    void installValidators();
    void followActions();
    void showArea(Area area);
    /// Returns to the login area after a while, with `email` filled in.
    void ShowMailSentScreen(const QString& title, const QString& text, const QString& email);
    RegisterDto RetrieveRegisterObjectFromUI() const;

    AccountActions m_actions;
    Area m_area = Area::Login;
    QString m_mailSentTitle;
    QString m_mailSentText;
    QTimer m_mailSentTimer;
    bool m_mailSentHeld = false;

    PcbInputField m_loginEmail;
    PcbInputField m_loginPassword;
    PcbInputField m_registrationName;
    PcbInputField m_registrationEmail;
    PcbInputField m_registrationPassword;
    PcbInputField m_registrationRepeatPassword;
    PcbInputField m_forgottenPwEmail;
    KeptEditsNotice m_keptEdits{m_loginEmail};
};

} // namespace lumetra
