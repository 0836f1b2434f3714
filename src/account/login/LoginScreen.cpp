/*
 * Runs the login scene by moving between its areas. A click handler checks its fields and passes
 * them to AccountActions, and the outcome comes back through the signals connected in
 * followActions(). Every change of area goes through showArea(), which also stops the
 * confirmation's timer, so that a late timeout cannot pull the user out of an area opened since.
 */
#include "account/login/LoginScreen.h"

#include "app/window/AppShell.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "sync/net/HttpStatusCodes.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "LoginScreen";
constexpr int MIN_NAME_LENGTH = 3;
constexpr int MAX_NAME_LENGTH = 16;
constexpr int MIN_PASSWORD_LENGTH = 4;
// Checked on registration only; the login form has just the lower limit.
constexpr int MAX_PASSWORD_LENGTH = 16;

/// Stops at the first invalid field, which shows its message and takes the caret.
bool areValid(std::initializer_list<PcbInputField*> fields) {
    // Fields are checked in the order given, so that order decides which one gets the caret, and
    // those after it are not checked yet.
    const auto invalid = std::ranges::find_if_not(fields, &PcbInputField::IsValid);
    if (invalid == fields.end())
        return true;
    Q_EMIT(*invalid)->focusRequested();
    return false;
}

void setUp(PcbInputField& field, PcbInputField::ContentType type, std::vector<TextValidator> validators) {
    field.contentType = type;
    field.CustomTextValidator = NewPcbInputFieldValidator(std::move(validators));
}

} // namespace

LoginScreen::LoginScreen(QObject* parent) : BaseBehaviourWithNetworkListener(LOGTAG, parent) {
    installValidators();
    followActions();
    m_loginEmail.reset(LoginDataHolder::Instance().email());
    connect(&m_keptEdits, &KeptEditsNotice::changed, this, &LoginScreen::keptEditsChanged);

    m_mailSentTimer.setSingleShot(true);
    connect(&m_mailSentTimer, &QTimer::timeout, this, [this] {
        // While the pointer holds the confirmation, the timeout does nothing. The timer fires once
        // only, so holdMailSent() has to make the return later.
        if (!m_mailSentHeld)
            ShowLoginScreen();
    });
    connect(&AppShell::Instance(), &AppShell::backPressed, this, [this] {
        // Back does nothing in the login area, nor while a request is running.
        if (m_area != Area::Login && !isBusy())
            ShowLoginScreen();
    });
}

void LoginScreen::Start() {
    BaseBehaviourWithNetworkListener::Start();
    ShowLoginScreen();
}

void LoginScreen::installValidators() {
    using enum PcbInputField::ContentType;
    for (PcbInputField* field : {&m_loginEmail, &m_registrationEmail, &m_forgottenPwEmail})
        setUp(*field, EmailAddress, {NewPcbEmailValidator()});
    setUp(m_loginPassword, Password, {NewPcbMinLengthValidator(MIN_PASSWORD_LENGTH)});
    setUp(m_registrationName, Standard,
          {NewPcbMinLengthValidator(MIN_NAME_LENGTH), NewPcbMaxLengthValidator(MAX_NAME_LENGTH)});
    // Each of the two password fields is compared with the other, so a mismatch can be found from
    // either.
    setUp(m_registrationPassword, Password,
          {NewPcbMinLengthValidator(MIN_PASSWORD_LENGTH), NewPcbMaxLengthValidator(MAX_PASSWORD_LENGTH),
           NewPcbSamePasswordValidator(m_registrationRepeatPassword)});
    setUp(m_registrationRepeatPassword, Password, {NewPcbSamePasswordValidator(m_registrationPassword)});

    // A mismatch is shown on the password, but usually put right in its repetition.
    connect(&m_registrationRepeatPassword, &PcbInputField::textChanged, this, [this] {
        // Checked again only after a rejection, so a repetition still being typed for the first
        // time raises no error on the password.
        if (m_registrationPassword.isRejected())
            m_registrationPassword.Validate();
    });
}

void LoginScreen::followActions() {
    connect(&m_actions, &AccountActions::busyChanged, this, &LoginScreen::busyChanged);
    connect(&m_actions, &AccountActions::signInFailed, this, [this](qint64 code) {
        // Only an unauthorized reply points to the password; after other failures, such as a lost
        // connection, the caret stays where it is.
        if (code == HttpStatusCodes::UNAUTHORIZED.statusCode)
            Q_EMIT m_loginPassword.focusRequested();
    });
    connect(&m_actions, &AccountActions::registered, this, [this] {
        // Read before the loop below resets the field it comes from.
        const QString email = m_registrationEmail.text();
        for (PcbInputField* field :
             {&m_registrationName, &m_registrationEmail, &m_registrationPassword, &m_registrationRepeatPassword})
            field->reset();
        ShowMailSentScreen(uiText("login_mail_sent_registration_title"), uiText("login_mail_sent_registration", email),
                           email);
    });
    connect(&m_actions, &AccountActions::emailTaken, this,
            [this] { m_registrationEmail.reject(uiText("registration_failed_email_taken")); });
    connect(&m_actions, &AccountActions::passwordResetRequested, this, [this] {
        // Unlike after a registration, the field is not reset here: ShowForgottenPasswordScreen()
        // fills it anew each time.
        const QString email = m_forgottenPwEmail.text();
        ShowMailSentScreen(uiText("login_mail_sent_reset_title"), uiText("login_mail_sent_reset", email), email);
    });
}

void LoginScreen::showArea(Area area) {
    m_mailSentTimer.stop();
    m_area = area;
    Q_EMIT areaChanged();
}

void LoginScreen::ShowLoginScreen() {
    showArea(Area::Login);
    // The caret goes to the first field that still needs input: the address if it is empty, else
    // the password.
    Q_EMIT(m_loginEmail.text().isEmpty() ? m_loginEmail : m_loginPassword).focusRequested();
}

void LoginScreen::ShowRegistrationScreen() {
    showArea(Area::Registration);
    Q_EMIT m_registrationName.focusRequested();
}

void LoginScreen::ShowForgottenPasswordScreen() {
    // Carries over what was typed in the login area, so the address need not be entered twice.
    m_forgottenPwEmail.reset(m_loginEmail.text());
    showArea(Area::ForgottenPassword);
    Q_EMIT m_forgottenPwEmail.focusRequested();
}

void LoginScreen::ShowMailSentScreen(const QString& title, const QString& text, const QString& email) {
    // Title and text share areaChanged as their notify signal, so both must be set before
    // showArea() emits it.
    m_mailSentTitle = title;
    m_mailSentText = text;
    m_loginEmail.reset(email);
    m_loginPassword.reset();
    showArea(Area::MailSent);
    // Must follow showArea(), which stops the timer.
    m_mailSentTimer.start(MAIL_SENT_TIME);
}

void LoginScreen::holdMailSent(bool held) {
    m_mailSentHeld = held;
    // An active timer will end the confirmation itself. With 3.5 seconds to run, a pointer that
    // leaves after 2 changes nothing, while one that stays from 3 to 5 misses the timeout, and the
    // login area appears as it leaves.
    if (!held && m_area == Area::MailSent && !m_mailSentTimer.isActive())
        ShowLoginScreen();
}

// The offline credentials are tested first, which skips the field checks, so they raise no error
// message.
void LoginScreen::HandleStandardLoginClick() {
    PcbLog::d(LOGTAG, "login btn clicked");
    // The offline user's name is no e-mail address.
    if (LoginDataHolder::areSpecialCredentials(m_loginEmail.text(), m_loginPassword.text()) ||
        areValid({&m_loginEmail, &m_loginPassword}))
        m_actions.signIn(m_loginEmail.text(), m_loginPassword.text());
}

void LoginScreen::HandleRegisterClick() {
    PcbLog::d(LOGTAG, "register btn clicked");
    if (areValid({&m_registrationName, &m_registrationEmail, &m_registrationPassword, &m_registrationRepeatPassword}))
        m_actions.registerAccount(RetrieveRegisterObjectFromUI());
}

void LoginScreen::HandlePasswordReminderClick() {
    if (areValid({&m_forgottenPwEmail}))
        m_actions.requestPasswordReset(m_forgottenPwEmail.text());
}

// The repetition is left out, as HandleRegisterClick() has compared it with the password by then.
RegisterDto LoginScreen::RetrieveRegisterObjectFromUI() const {
    return {.name = m_registrationName.text(),
            .email = m_registrationEmail.text(),
            .password = m_registrationPassword.text()};
}

} // namespace lumetra
