/*
 * Asks the user to sign in again once the stored credentials are refused, by password or through
 * Google. The state that ties it together is m_waitingWhenDeclined: the number of edits that
 * waited when the user chose "later", or -1 when no such choice stands. A failed attempt leads
 * back to show(), a successful one resets the number, and followQueue() asks again once more edits
 * wait than at the refusal.
 */
#include "account/login/SignInAgainPrompt.h"

#include "app/dialogs/UiDialogManager.h"
#include "app/widgets/Validators.h"
#include "base/PcbResourceManager.h"
#include "sync/PushableContainer.h"
#include "sync/session/AutoLogin.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

QString bodyFor(const QString& email, int waiting) {
    if (waiting == 0)
        return uiText("signin_again_body_none", email);
    return waiting == 1 ? uiText("signin_again_body_one", email) : uiText("signin_again_body", email, waiting);
}

} // namespace

SignInAgainPrompt::SignInAgainPrompt() {
    connect(&AutoLogin::Instance(), &AutoLogin::credentialsRefused, this, [this] {
        // A new refusal by the server cancels an earlier "later", so the question comes up
        // whatever the queue holds.
        m_waitingWhenDeclined = -1;
        show();
    });
    connect(&PushableContainer::Instance(), &PushableContainer::changed, this, &SignInAgainPrompt::followQueue);
    // A wrong password is told in a toast, and the question stays.
    connect(&m_actions, &AccountActions::signInFailed, this, &SignInAgainPrompt::show);
    connect(&m_actions, &AccountActions::signedInAgain, this, [this] { m_waitingWhenDeclined = -1; });
    m_google.setInPlace(true);
    connect(&m_google, &PcbLoginSceneHandler::ended, this, [this](bool signedIn) {
        if (signedIn)
            m_waitingWhenDeclined = -1;
        else
            show();
    });
}

bool SignInAgainPrompt::isShowing() const {
    return m_dialog && m_dialog->isOpen();
}

void SignInAgainPrompt::followQueue() {
    const int waiting = PushableContainer::Instance().size();
    // After "later" with 3 edits waiting, 3 or fewer stay quiet and a fourth asks again. At -1
    // nothing was declined, so growth of the queue alone does not ask.
    if (AutoLogin::Instance().areCredentialsRefused() && !isShowing() && m_waitingWhenDeclined >= 0 &&
        waiting > m_waitingWhenDeclined)
        show();
}

void SignInAgainPrompt::show() {
    // Several signals lead here, so an open dialog is kept rather than doubled. Without
    // credentials there is no user to ask for.
    if (isShowing() || !LoginDataHolder::Instance().hasCredentials())
        return;
    if (LoginDataHolder::Instance().isGoogleSignIn())
        offerGoogle();
    else
        askForPassword();
}

// The password goes to signInAgain(), whose failure signal brings the question back.
void SignInAgainPrompt::askForPassword() {
    const auto& login = LoginDataHolder::Instance();
    m_dialog = UiDialogManager::ShowPrompt(
        this, {.title = uiText("signin_again_title"),
               .body = bodyFor(login.email(), PushableContainer::Instance().size()),
               .icon = "lock",
               .field = {.label = uiText("login_password"),
                         .validator = PcbEmptyTextValidator(uiText("validation_text_empty_field")),
                         .contentType = PcbInputField::ContentType::Password},
               .affirmativeText = uiText("signin_again_confirm"),
               .onAffirmative = [this](const QString& password) { m_actions.signInAgain(password); },
               .dismissiveText = uiText("signin_again_later"),
               .onDismissive = [this] { m_waitingWhenDeclined = PushableContainer::Instance().size(); }});
}

// Google needs no field, so this is a plain alert; the attempt reports back through the handler's
// ended signal.
void SignInAgainPrompt::offerGoogle() {
    m_dialog = UiDialogManager::ShowAlert(
        this, {.title = uiText("signin_again_title"),
               .body = bodyFor(LoginDataHolder::Instance().email(), PushableContainer::Instance().size()),
               .icon = "lock",
               .affirmativeText = uiText("google_sign_in"),
               .onAffirmative = [this] { m_google.handleGoogleLoginClick(); },
               .dismissiveText = uiText("signin_again_later"),
               .onDismissive = [this] { m_waitingWhenDeclined = PushableContainer::Instance().size(); }});
}

} // namespace lumetra
