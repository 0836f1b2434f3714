/*
 * Answers a sign-in with a session cookie. A request with a non-empty `accessToken` is admitted by
 * what Google says of it, any other by email and password, and both ways end in an `Admission`.
 * `signIn` then stamps the sign-in and opens or renews the session in one transaction, and builds
 * the reply after the commit. Failures leave as `Unauthorized` or `Refusal`, which the router
 * turns into replies.
 */
#include "base/PcbLog.h"
#include "protocol/OnlineState.h"
#include "server/accounts/Credentials.h"
#include "server/accounts/Google.h"
#include "server/accounts/MailedLink.h"
#include "server/accounts/Users.h"
#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/http/Transfer.h"

#include <QUrl>

namespace lumetra::server {

namespace {

struct Admission {
    qint64 userId;
    bool isNewAccount = false;
    /// Of a password.
    std::optional<Credentials::Match> match;
};

Admission admitByPassword(Call& call) {
    std::optional<Credentials::Match> match;
    // The check may have to wait for its turn but runs on this thread, so `match` is set by the
    // time the call returns.
    call.inPasswordTurn([&] { match = Credentials::check(call, call.text("email")); });
    if (match)
        return {match->userId, false, match};
    throw Unauthorized();
}

// The handler covers the whole body: a failed transfer becomes a refusal with its own code, while
// a token that yields no identity ends in `Unauthorized`.
Google::Identity identityOfToken(const Call& call) try {
    if (const auto identity = Google::identify(call.settings.google, call.text("accessToken", 4096)))
        return *identity;
    throw Unauthorized();
} catch (const TransferError& failure) {
    PcbLog::e("SignIn", "Google cannot be reached", failure);
    throw Refusal(Errors::GOOGLE_VALIDATION_FAILED);
}

Admission admitByToken(Call& call) {
    const Google::Identity identity = identityOfToken(call);
    // `create` gives nothing when the address is taken, so `has_value` tells a new account from an
    // existing one, and the lookup that follows finds a row either way.
    const bool isNew = Users::create(call.db, identity.name, identity.email, {}, Users::Address::Confirmed).has_value();
    const PcbUser user = Users::findByEmail(call.db, identity.email).value();
    QString credential;
    // Hashing can wait behind other password work, so it is done before the transaction begins and
    // does not hold it open.
    call.inPasswordTurn([&] { credential = Credentials::hashOfFurther(call, user.uuid); });

    Transaction transaction(call.db);
    // Anybody can have asked for that registration, with a password of their own.
    MailedLink::discardRegistrations(call.db, identity.email);
    Credentials::takeForOwner(call, user.id);
    Credentials::addFurther(call.db, user.id, credential);
    transaction.commit();
    return {user.id, isNew};
}

Device deviceOf(const Call& call) {
    return {.os = call.text("os"),
            .deviceType = call.text("deviceType"),
            .version = call.text("version"),
            .pcbversion = call.text("pcbversion"),
            .locale = call.text("locale"),
            .deviceId = call.text("deviceId"),
            .deviceBrand = call.text("deviceBrand"),
            .deviceName = call.text("deviceName")};
}

QByteArray cookieFor(const QByteArray& token, const ServerSettings& settings) {
    const QByteArray path = QUrl(settings.publicUrl).path(QUrl::FullyEncoded).toLatin1();
    // Browsers do not keep a `Secure` cookie that comes over plain HTTP, so it is set only where
    // the public address is HTTPS.
    const QByteArray secure = settings.publicUrl.startsWith("https:") ? "; Secure" : "";
    return Sessions::COOKIE + ('=' + token) + "; Path=" + (path.isEmpty() ? "/" : path) +
           "; HttpOnly; SameSite=Strict" + secure;
}

/// The application signs in again after any lost reply. It then keeps its session, and so a download under way.
QByteArray sessionTokenFor(Call& call, qint64 userId, const QByteArray& device) {
    // A session of another user is not taken over: whoever signs in now gets one of their own.
    if (!call.session || call.session->userId != userId)
        return Sessions::open(call.db, userId, device, call.settings.sessionSeconds);
    Sessions::renew(call.db, *call.session, device, call.settings.sessionSeconds);
    // The session was found by this very cookie, and the table has only the fingerprint, so the
    // request is the one place to take the token from.
    return call.request.cookie(Sessions::COOKIE);
}

HttpResponse signIn(Call& call) {
    const Device device = deviceOf(call);
    const Admission admission = call.bytes("accessToken").isEmpty() ? admitByPassword(call) : admitByToken(call);

    Transaction transaction(call.db, Durability::Relaxed);
    // The admission was decided before this transaction, so the stamp can still turn it down; the
    // throw then leaves before any session is opened or renewed.
    if (!Credentials::stampSignIn(call.db, admission.userId, admission.match))
        throw Unauthorized();
    const QByteArray token = sessionTokenFor(call, admission.userId, JsonUtil::serialize(toJson(device)));
    // Committed before the reply is built, so that no client gets a cookie for a session that was
    // not stored.
    transaction.commit();

    LoginObject login{.sessionId = QString::fromLatin1(token), .didRegisterAfterGoogleSignin = admission.isNewAccount};
    if (call.settings.latestVersion.versionNumber > 0) {
        login.versionInfo = call.settings.latestVersion;
        login.versionInfo->platform = device.version;
    }
    HttpResponse response = reply(toJson(login));
    response.headers.append({"Set-Cookie", cookieFor(token, call.settings)});
    return response;
}

} // namespace

void addSignInRoutes(Router& router) {
    // Requests that carry `accessToken` go to the lane for outside waits; the others take turns at
    // password checks, counted by `email` together with the sender's address.
    router.post(ApiPaths::LOGIN, signIn,
                {.lane = Lane::Accounts,
                 .isPublic = true,
                 .checksPassword = true,
                 .waitsOutsideWith = "accessToken",
                 .account = "email"});
}

} // namespace lumetra::server
