/*
 * Serves sign-up, the confirmation of mailed addresses, and the reading and changing of a user's
 * own data. Where a mail server is set, a free address is not written to an account at once: a
 * mailed link carries the pending registration or change, and opening it completes the step.
 * Without one, the account is written directly with an unconfirmed address. Passwords are hashed
 * and checked in the call's password turn, before any transaction opens.
 */
#include "base/EmailMatcher.h"
#include "server/accounts/Credentials.h"
#include "server/accounts/MailedLink.h"
#include "server/accounts/Users.h"
#include "server/api/PeerRate.h"
#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/api/WebPage.h"
#include "server/files/Picture.h"

namespace lumetra::server {

namespace {

using Purpose = MailedLink::Purpose;

constexpr int MAX_NAME_LENGTH = 200;
constexpr int MAX_EMAIL_LENGTH = 254;

bool verifiesAddresses(const Call& call) {
    return !call.settings.mail.smtpUrl.isEmpty();
}

QString validName(const Call& call) {
    QString name = call.text("name", MAX_NAME_LENGTH).trimmed();
    if (name.isEmpty())
        throw Call::badParameter("name", "is empty");
    return name;
}

QString validEmail(const Call& call) {
    QString email = call.text("email", MAX_EMAIL_LENGTH).trimmed();
    // Refused only when both checks fail; passing either one is enough.
    if (EmailMatcher::GetEmail(email) != email && !EmailMatcher::IsEmail(email))
        throw Refusal(Errors::BAD_PARAMETERS, Errors::EMAIL_ADRESS_NOT_VALID);
    return email;
}

/// Each sign-up hashes a password with much memory. They take their turn among the password checks, a few at a time.
struct SignUps {
    PeerRate perPeer;

    /// Takes one of the peer's registrations, or refuses.
    QString hashOfPassword(Call& call) {
        // Taken before hashing, so a refused peer costs no hash. A registration that fails later,
        // as for an address in use, has still used up one.
        if (!perPeer.take(call.request.sender, 1, call.settings.registrationsPerHour, std::chrono::hours(1)))
            throw Refusal(Errors::BAD_PARAMETERS, "Too many registrations from your address. Please try again later.");
        QString hash;
        call.inPasswordTurn([&] { hash = Credentials::hashOfPassword(call); });
        return hash;
    }
};

HttpResponse registerUser(Call& call, SignUps& signUps) {
    if (!call.has("name") && !call.has("email"))
        throw Refusal(Errors::NO_INPUT_DATA_FOR_REGISTRATION);
    const QString name = validName(call);
    const QString email = validEmail(call);
    const QString passwordHash = signUps.hashOfPassword(call);

    // With mail set up, a free address gets only a link, which carries the name and the hash until
    // it is opened. A taken address falls through to the creation, whose failure gives the
    // refusal.
    if (verifiesAddresses(call) && !Users::findByEmail(call.db, email))
        MailedLink{Purpose::REGISTRATION, email, 0, name, passwordHash}.send(call.db, call.settings);
    else if (!Users::create(call.db, name, email, passwordHash, Users::Address::Unconfirmed))
        throw Refusal(Errors::USER_IS_EXISTS);
    return reply(json::object());
}

HttpResponse verifyAddress(Call& call) {
    Transaction transaction(call.db);
    const auto link = MailedLink::take(call.db, call.bytes("token"));
    // Leaves before the commit, so opening a password reset link here keeps no change to it.
    if (!link || link->purpose == Purpose::PASSWORD_RESET)
        return MailedLink::invalidPage();
    // The address may have been taken since the mail was sent. The transaction is committed even
    // then, and the page answers 409.
    const bool wasFree =
        link->purpose == Purpose::REGISTRATION
            ? Users::create(call.db, link->name, link->email, link->passwordHash, Users::Address::Confirmed).has_value()
            : Users::changeEmail(call.db, link->userId, link->email, Users::Address::Confirmed);
    MailedLink::discardRegistrations(call.db, link->email);
    transaction.commit();
    return wasFree ? webPage(200, "Address confirmed", "You can now sign in to Lumetra as " + link->email + '.')
                   : webPage(409, "Address in use", "Another account has " + link->email + " already.");
}

HttpResponse getUserData(Call& call) {
    return reply(toJson(Users::get(call.db, call.userId())));
}

// Deletes first, since the delete goes by user and could otherwise take the new picture too. The
// caller's transaction keeps the old one if storing fails.
void replaceAvatar(Connection& db, qint64 userId, const Picture& picture) {
    db.change("DELETE FROM images WHERE user_id = ?", {userId});
    db.change("UPDATE users SET image_uuid = ? WHERE id = ?", {picture.storeAsAvatar(db, userId), userId});
}

HttpResponse changeUserData(Call& call) {
    const PcbUser user = Users::get(call.db, call.userId());
    std::optional<qint64> verified;
    call.inPasswordTurn([&] { verified = Credentials::verify(call, user.email); });
    // A wrong password gives no id, which differs from every user's id, so this one comparison
    // covers both cases.
    if (verified != user.id)
        throw Refusal(Errors::OLD_PASSWORD_NOT_VALID);
    const QString name = call.has("name") ? validName(call) : user.name;
    // An address sent back unchanged is not validated again, so it cannot block a change of name.
    QString email = call.has("email") && call.text("email") != user.email ? validEmail(call) : user.email;
    const auto avatar = call.has("image") ? std::optional(Picture(call.base64("image"), call.settings)) : std::nullopt;

    // An unchanged address is found as the user's own, so no mail goes out. A new, free one is
    // mailed a link, and `email` goes back to the old address so that the update below leaves it
    // alone. A taken one stays in `email` and is refused there.
    if (verifiesAddresses(call) && !Users::findByEmail(call.db, email)) {
        MailedLink{Purpose::NEW_ADDRESS, email, user.id}.send(call.db, call.settings);
        email = user.email;
    }

    // The name, the address and the picture change together: a refusal below also undoes the new
    // name.
    Transaction transaction(call.db);
    call.db.change("UPDATE users SET name = ?, modified = ? WHERE id = ?", {name, now(), user.id});
    if (email != user.email && !Users::changeEmail(call.db, user.id, email, Users::Address::Unconfirmed))
        throw Refusal(Errors::EXISTING_EMAIL);
    if (avatar)
        replaceAvatar(call.db, user.id, *avatar);
    transaction.commit();
    return getUserData(call);
}

} // namespace

void addAccountRoutes(Router& router) {
    // All calls share the one `SignUps` that the handler owns, so the hourly limit counts across
    // requests.
    router.post(ApiPaths::REGISTER,
                [signUps = std::make_shared<SignUps>()](Call& call) { return registerUser(call, *signUps); },
                {.lane = Lane::Accounts,
                 .isPublic = true,
                 .checksPassword = true,
                 .mailsWith = "email",
                 .account = "email",
                 .isSignUp = true});
    // Public, because the link is opened from a mail, where the browser has no session; the token
    // alone identifies the request.
    router.get(MailedLink::VERIFICATION_PATH, verifyAddress,
               {.lane = Lane::Accounts, .isPublic = true, .isPlain = true});
    router.get(ApiPaths::GET_USER_DATA, getUserData);
    router.post(ApiPaths::CHANGE_USER_DATA, changeUserData,
                {.lane = Lane::Accounts,
                 .bodyLimit = Picture::BODY_LIMIT,
                 .picture = "image",
                 .checksPassword = true,
                 .mailsWith = "email"});
}

} // namespace lumetra::server
