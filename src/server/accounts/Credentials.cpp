#include "server/accounts/Credentials.h"

#include "base/TextFormat.h"
#include "server/accounts/Users.h"

namespace lumetra::server::Credentials {

namespace {

/// Each costs a failed sign-in one more hash.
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

std::optional<qint64> match(Connection& db, const QString& emailKey, const QByteArray& digest, Secrets::Effort effort) {
    const auto rows = db.select("SELECT id AS user_id, password_hash FROM users WHERE email_key = ? UNION ALL "
                                "SELECT u.id, c.password_hash FROM further_credentials c "
                                "JOIN users u ON u.id = c.user_id WHERE u.email_key = ?",
                                {emailKey, emailKey});
    bool hashed = false;
    for (const Row& row : rows) {
        if (row.text("password_hash").isEmpty())
            continue;
        hashed = true;
        if (Secrets::matchesPassword(row.text("password_hash"), digest))
            return row.integer("user_id");
    }
    if (!hashed)
        Secrets::matchesPassword(dummyHash(effort), digest);
    return std::nullopt;
}

/// A device on which the account is signed in: the request carries a live session of the account, a secret that only
/// the server and that device hold. Guessing from many addresses never pauses the owner there. A device's id is no
/// such proof, since the account's collaborators see it.
bool isSignedInDevice(const Call& call, const QString& emailKey) {
    if (!call.session)
        return false;
    const auto user = call.db.selectOne("SELECT id FROM users WHERE email_key = ?", {emailKey});
    return user && user->integer("id") == call.session->userId;
}

struct Counter {
    QString peer;
    qint64 freeFailures;
};

/// Counts the attempt as a failure before it is checked, so that parallel attempts cannot all pass the same check.
/// Each counter's row is made or locked as it is read (on SQLite, the transaction locks all), so no attempt sees a
/// count that another is about to raise. Throws the refusal of the first counter whose pause is not over, and then
/// counts nothing.
void reserveAttempt(Call& call, const QString& emailHash, const std::vector<Counter>& counters) {
    Transaction transaction(call.db, Durability::Relaxed);
    for (const Counter& counter : counters) {
        const QVariantList key{emailHash, counter.peer};
        const Row row =
            call.db
                .change("INSERT INTO failed_sign_ins (email_hash, peer, failures, last_failure) "
                        "VALUES (?, ?, 0, 0) ON CONFLICT (email_hash, peer) "
                        "DO UPDATE SET failures = failed_sign_ins.failures RETURNING failures, last_failure",
                        key)
                .at(0);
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
        call.db.change("UPDATE failed_sign_ins SET failures = failures + 1, last_failure = ? "
                       "WHERE email_hash = ? AND peer = ?",
                       QVariantList{now()} + key);
    }
    transaction.commit();
}

/// A success was no failure: it clears the peer's count and takes back what it added to the account's.
void cancelReservation(Connection& db, const QString& emailHash, const QString& peer, bool countedForAccount) {
    Transaction transaction(db, Durability::Relaxed);
    db.change("DELETE FROM failed_sign_ins WHERE email_hash = ? AND peer = ?", {emailHash, peer});
    if (countedForAccount) {
        db.change("UPDATE failed_sign_ins SET failures = failures - 1 "
                  "WHERE email_hash = ? AND peer = ? AND failures > 0",
                  {emailHash, ANY_PEER});
    }
    transaction.commit();
}

} // namespace

QString hashOfPassword(const Call& call) {
    const QByteArray digest = call.bytes("password");
    if (digest.size() != 32 || QByteArray::fromHex(digest).toHex() != digest)
        throw Call::badParameter("password", "is not a digest of 32 hexadecimal digits");
    return Secrets::hashPassword(digest, call.settings.passwordHashing);
}

std::optional<qint64> verify(Call& call, const QString& email) {
    const QString emailKey = Users::keyOf(email);
    const QString emailHash = Secrets::fingerprint(emailKey.toUtf8());
    const bool countsForAccount = !isSignedInDevice(call, emailKey);
    std::vector<Counter> counters{{call.request.sender, call.settings.freeFailures}};
    if (countsForAccount)
        counters.push_back({ANY_PEER, call.settings.freeAccountFailures});
    reserveAttempt(call, emailHash, counters);

    const auto userId = match(call.db, emailKey, call.bytes("password"), call.settings.passwordHashing);
    if (userId)
        cancelReservation(call.db, emailHash, call.request.sender, countsForAccount);
    return userId;
}

void addFurther(Connection& db, qint64 userId, const QString& hash) {
    db.change("INSERT INTO further_credentials (user_id, password_hash) VALUES (?, ?)", {userId, hash});
    db.change("DELETE FROM further_credentials WHERE user_id = ? AND id NOT IN "
              "(SELECT id FROM further_credentials WHERE user_id = ? ORDER BY id DESC LIMIT ?)",
              {userId, userId, MAX_FURTHER_CREDENTIALS});
}

void replacePassword(Connection& db, qint64 userId, const QString& hash) {
    db.change("UPDATE users SET password_hash = ?, modified = ? WHERE id = ?", {hash, now(), userId});
    db.change("DELETE FROM further_credentials WHERE user_id = ?", {userId});
    db.change("DELETE FROM sessions WHERE user_id = ?", {userId});
    db.change("DELETE FROM mailed_links WHERE user_id = ?", {userId});
    db.change("DELETE FROM failed_sign_ins WHERE email_hash = ?",
              {Secrets::fingerprint(Users::keyOf(Users::get(db, userId).email).toUtf8())});
}

} // namespace lumetra::server::Credentials
