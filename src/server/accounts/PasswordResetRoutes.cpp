/*
 * Serves the way back from a forgotten password in two steps: a request that mails a link, and the
 * HTML page behind that link where a new password is chosen. One handler both shows the form and
 * takes it, told apart by the request method. It looks the link up each time but uses it up only
 * when an acceptable password has been hashed, so a mistyped form can be sent again.
 */
#include "base/MD5Hash.h"
#include "base/PcbLog.h"
#include "server/accounts/Credentials.h"
#include "server/accounts/MailedLink.h"
#include "server/accounts/Users.h"
#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/api/WebPage.h"

namespace lumetra::server {

namespace {

constexpr int MIN_PASSWORD_LENGTH = 4;

/// It has no action, so it is posted to the page's own address, token included.
constexpr auto FORM = R"(<form method="post">
<label>New password<input type="password" name="password" autocomplete="new-password" required autofocus></label>
<label>New password again<input type="password" name="repeated" autocomplete="new-password" required></label>
<button>Change password</button>
</form>)";

// A refusal, for example for too many open links, ends in the log. Passed on, it would show the
// requester that the address has an account.
void mailLink(Call& call, const QString& email) try {
    if (const auto user = Users::findByEmail(call.db, email))
        MailedLink{MailedLink::Purpose::PASSWORD_RESET, user->email, user->id}.send(call.db, call.settings);
} catch (const Refusal& refusal) {
    PcbLog::w("PasswordReset", refusal.message);
}

/// Neither the reply nor the wait for a mail server tells whether the address has an account.
HttpResponse requestReset(Call& call) {
    const QString email = call.text("email");
    // With a mail server set, both the lookup and the sending wait until after the reply. The
    // lambda copies `email`, a local that is gone by then, but only refers to `call`, which must
    // still exist when it runs.
    if (call.settings.mail.smtpUrl.isEmpty())
        mailLink(call, email);
    else
        call.afterReply = [&call, email] { mailLink(call, email); };
    return reply();
}

HttpResponse formPage(int status, const QString& text) {
    return webPage(status, "Choose a new password", text, FORM);
}

HttpResponse choosePassword(Call& call) {
    const auto link = MailedLink::find(call.db, call.bytes("token"));
    // A link of another purpose, such as a registration, gets the same page as an unknown one and
    // is not used up.
    if (!link || link->purpose != MailedLink::Purpose::PASSWORD_RESET)
        return MailedLink::invalidPage();
    if (call.request.method == "GET")
        return formPage(200, "For " + link->email);

    const QString password = call.text("password");
    if (password.size() < MIN_PASSWORD_LENGTH)
        return formPage(400, formatText("The password needs at least {0} characters.", MIN_PASSWORD_LENGTH));
    if (password != call.text("repeated"))
        return formPage(400, "The two passwords differ.");
    // Hashing is slow by design, so it comes before the transaction is opened.
    const QString hash =
        Secrets::hashPassword(PcbEncrypter::getEncrypted(password).toLatin1(), call.settings.passwordHashing);

    // The link was only looked at so far, and another request may have used it during the hashing.
    // Taking it here lets just one of them go on, and the single commit covers both the used link
    // and the new password.
    Transaction transaction(call.db);
    if (!MailedLink::take(call.db, call.bytes("token")))
        return MailedLink::invalidPage();
    Credentials::replacePassword(call.db, link->userId, hash);
    transaction.commit();
    return webPage(200, "Password changed", "Sign in to Lumetra with your new password.");
}

} // namespace

void addPasswordResetRoutes(Router& router) {
    router.post(ApiPaths::RESET_PASSWORD, requestReset, {.lane = Lane::Outside, .isPublic = true});
    // The path and the `token` parameter are the ones written into the mail, so changing either
    // breaks links that are already in mailboxes.
    router.get(MailedLink::RESET_PATH, choosePassword,
               {.lane = Lane::Accounts, .isPublic = true, .isPlain = true, .checksPassword = true, .account = "token"});
}

} // namespace lumetra::server
