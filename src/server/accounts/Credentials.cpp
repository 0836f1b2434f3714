#include "server/accounts/Credentials.h"

#include "base/TextFormat.h"
#include "server/accounts/Users.h"

namespace lumetra::server::Credentials {

namespace {

/// What a device that signed in with Google keeps for its silent sign-ins.
constexpr int MAX_FURTHER_CREDENTIALS = 8;
/// The account's row of failures, beside those of each peer.
constexpr auto ANY_PEER = "*";
constexpr qint64 FIRST_PAUSE_MS = 2000;

/// What a sign-in costs where the address is unknown, so that the time of a refusal tells nothing. Made at the
/// server's effort, which stays the same while it runs.
const QString& dummyHash(Secrets::Effort effort) {
    static const QString hash = Secrets::hashPassword(Secrets::newToken().left(32), effort);
    return hash;
}

QByteArray digestOf(const Call& call) {
    QByteArray digest = call.bytes("password");
    if (digest.size() != 32 || QByteArray::fromHex(digest).toHex() != digest)
        throw Call::badParameter("password", "is not a digest of 32 hexadecimal digits");
    return digest;
}

/// All further credentials of a user are salted alike, so that one hash checks them all.
QByteArray saltSourceOf(const QString& userUuid) {
    return "further credentials of " + userUuid.toUtf8();
}

/// A wrong password costs two hashes whatever the address: one for the password, or a dummy where there is none, and
/// one for all further credentials together, of which there may be none. Only a right one may cost less.
std::optional<Match> match(Connection& db, const QString& emailKey, const QByteArray& digest, Secrets::Effort effort) {
    const auto user = db.selectOne("SELECT id, uuid, password_hash FROM users WHERE email_key = ?", {emailKey});
    const QString password = user ? user->text("password_hash") : QString();
    if (Secrets::matchesPassword(password.isEmpty() ? dummyHash(effort) : password, digest) && !password.isEmpty())
        return Match{user->integer("id"), password};

    const QString further =
        Secrets::hashPasswordSaltedBy(digest, user ? saltSourceOf(user->text("uuid")) : emailKey.toUtf8(), effort);
    if (!user)
        return std::nullopt;
    bool matches = false;
    for (const Row& row :
         db.select("SELECT password_hash FROM further_credentials WHERE user_id = ?", {user->integer("id")}))
        matches = Secrets::areEqual(row.text("password_hash").toLatin1(), further.toLatin1()) || matches;
    return matches ? std::optional(Match{user->integer("id"), password}) : std::nullopt;
}

/// The failures that a live session of the account may have without counting for the account. A device on which the
/// account is signed in carries such a session, a secret that only the server and that device hold, so guessing from
/// many addresses never pauses its owner there. A stolen session gets no more than these: past them, its guesses count
/// as anybody's. A device's id is no proof at all, since the account's collaborators see it.
constexpr qint64 FREE_SESSION_FAILURES = 3;

/// The row of failures of the request's session, when that is a session of the account.
std::optional<QString> sessionCounterOf(const Call& call, const QString& emailKey) {
    if (!call.session)
        return std::nullopt;
    const auto user = call.db.selectOne("SELECT id FROM users WHERE email_key = ?", {emailKey});
    if (!user || user->integer("id") != call.session->userId)
        return std::nullopt;
    return "session " + QString::number(call.session->id);
}

struct Counter {
    QString peer;
    qint64 freeFailures;
};

/// Counts one failure more on the row, stamped `at`, made as it is read or locked (on SQLite, the transaction locks
/// all), so that no attempt sees a count that another is about to raise. Gives the row as it was.
Row countFailure(Connection& db, const QString& emailHash, const QString& peer, qint64 at) {
    const QVariantList key{emailHash, peer};
    Row row = db.change("INSERT INTO failed_sign_ins (email_hash, peer, failures, last_failure) "
                        "VALUES (?, ?, 0, 0) ON CONFLICT (email_hash, peer) "
                        "DO UPDATE SET failures = failed_sign_ins.failures RETURNING failures, last_failure",
                        key)
                  .at(0);
    db.change("UPDATE failed_sign_ins SET failures = failures + 1, last_failure = ? WHERE email_hash = ? AND peer = ?",
              QVariantList{at} + key);
    return row;
}

/// What an attempt added to the account's count, so that a success can take it back.
struct AccountReservation {
    /// The stamp that the attempt gave the account's row, and the one that it replaced.
    qint64 stamp = 0;
    qint64 previousStamp = 0;
};

/// Counts the attempt as a failure before it is checked, so that parallel attempts cannot all pass the same check: for
/// the peer, for the session if it has one of the account, and for the account unless that session still has free
/// failures. Throws the refusal of the first counter whose pause is not over, and then counts nothing. Gives what it
/// counted for the account, if anything.
std::optional<AccountReservation> reserveAttempt(Call& call, const QString& emailHash,
                                                 const std::optional<QString>& session) {
    Transaction transaction(call.db, Durability::Relaxed);
    const qint64 stamp = now();
    bool countsForAccount = true;
    if (session) {
        countsForAccount =
            countFailure(call.db, emailHash, *session, stamp).integer("failures") >= FREE_SESSION_FAILURES;
    }
    std::vector<Counter> counters{{call.request.sender, call.settings.freeFailures}};
    if (countsForAccount)
        counters.push_back({ANY_PEER, call.settings.freeAccountFailures});
    std::optional<AccountReservation> forAccount;
    for (const Counter& counter : counters) {
        const Row row = countFailure(call.db, emailHash, counter.peer, stamp);
        if (counter.peer == ANY_PEER)
            forAccount = AccountReservation{stamp, row.integer("last_failure")};
        const qint64 excess = row.integer("failures") - counter.freeFailures;
        if (excess >= 0) {
            const qint64 pause =
                std::min(FIRST_PAUSE_MS << std::min(excess, qint64(30)), qint64(call.settings.maxPauseSeconds) * 1000);
            const qint64 remaining = row.integer("last_failure") + pause - now();
            if (remaining > 0) {
                throw Refusal(Errors::BAD_PARAMETERS,
                              formatText("Too many failed attempts. Try again in {0} s.", (remaining + 999) / 1000));
            }
        }
    }
    transaction.commit();
    return forAccount;
}

/// A success was no failure: it clears the counts of the peer and of the session, and takes back what it added to the
/// account's, its stamp included unless a later failure has stamped the row since, so that the owner's sign-in does
/// not start the account's pause anew for the owner's other devices.
void cancelReservation(Connection& db, const QString& emailHash, const QStringList& ownCounters,
                       const std::optional<AccountReservation>& forAccount) {
    Transaction transaction(db, Durability::Relaxed);
    for (const QString& peer : ownCounters)
        db.change("DELETE FROM failed_sign_ins WHERE email_hash = ? AND peer = ?", {emailHash, peer});
    if (forAccount) {
        db.change("UPDATE failed_sign_ins SET failures = failures - 1, "
                  "last_failure = CASE WHEN last_failure = ? THEN ? ELSE last_failure END "
                  "WHERE email_hash = ? AND peer = ? AND failures > 0",
                  {forAccount->stamp, forAccount->previousStamp, emailHash, ANY_PEER});
    }
    transaction.commit();
}

} // namespace

QString hashOfPassword(const Call& call) {
    return Secrets::hashPassword(digestOf(call), call.settings.passwordHashing);
}

QString hashOfFurther(const Call& call, const QString& userUuid) {
    return Secrets::hashPasswordSaltedBy(digestOf(call), saltSourceOf(userUuid), call.settings.passwordHashing);
}

std::optional<qint64> verify(Call& call, const QString& email) {
    const auto matched = check(call, email);
    return matched ? std::optional(matched->userId) : std::nullopt;
}

std::optional<Match> check(Call& call, const QString& email) {
    const QString emailKey = Users::keyOf(email);
    const QString emailHash = Secrets::fingerprint(emailKey.toUtf8());
    const std::optional<QString> session = sessionCounterOf(call, emailKey);
    const std::optional<AccountReservation> forAccount = reserveAttempt(call, emailHash, session);

    auto matched = match(call.db, emailKey, call.bytes("password"), call.settings.passwordHashing);
    if (matched) {
        QStringList ownCounters{call.request.sender};
        if (session)
            ownCounters.append(*session);
        cancelReservation(call.db, emailHash, ownCounters, forAccount);
    }
    return matched;
}

bool stampSignIn(Connection& db, qint64 userId, const std::optional<Match>& match) {
    // On PostgreSQL the update waits for a replacement under way and then compares the hash that it left; on SQLite
    // the two transactions take turns anyway.
    if (!match)
        return !db.change("UPDATE users SET last_sign_in = ? WHERE id = ? RETURNING id", {now(), userId}).empty();
    return !db.change("UPDATE users SET last_sign_in = ? WHERE id = ? AND password_hash = ? RETURNING id",
                      {now(), userId, match->passwordHash})
                .empty();
}

void addFurther(Connection& db, qint64 userId, const QString& hash) {
    db.change("INSERT INTO further_credentials (user_id, password_hash) VALUES (?, ?)", {userId, hash});
    db.change("DELETE FROM further_credentials WHERE user_id = ? AND id NOT IN "
              "(SELECT id FROM further_credentials WHERE user_id = ? ORDER BY id DESC LIMIT ?)",
              {userId, userId, MAX_FURTHER_CREDENTIALS});
}

void replacePassword(Connection& db, qint64 userId, const QString& hash) {
    db.change("UPDATE users SET password_hash = ?, modified = ?, email_confirmed = 1 WHERE id = ?",
              {hash, now(), userId});
    db.change("DELETE FROM further_credentials WHERE user_id = ?", {userId});
    db.change("DELETE FROM sessions WHERE user_id = ?", {userId});
    db.change("DELETE FROM mailed_links WHERE user_id = ?", {userId});
    db.change("DELETE FROM failed_sign_ins WHERE email_hash = ?",
              {Secrets::fingerprint(Users::keyOf(Users::get(db, userId).email).toUtf8())});
}

void takeForOwner(Call& call, qint64 userId) {
    if (!Users::confirmAddress(call.db, userId))
        return;
    replacePassword(call.db, userId, {});
    if (call.session && call.session->userId == userId)
        call.session.reset();
}

} // namespace lumetra::server::Credentials
