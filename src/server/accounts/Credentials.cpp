#include "server/accounts/Credentials.h"

#include "base/TextFormat.h"
#include "server/accounts/Users.h"

namespace lumetra::server::Credentials {

namespace {

constexpr qint64 FREE_FAILURES = 5;
/// From 2 seconds to about 4 minutes.
constexpr qint64 MAX_DOUBLINGS = 7;
/// Each costs a failed sign-in one more hash.
constexpr int MAX_FURTHER_CREDENTIALS = 8;

void requirePauseOver(const Row& failures) {
    const qint64 excess = failures.integer("failures") - FREE_FAILURES;
    if (excess < 0)
        return;
    const qint64 remaining = failures.integer("last_failure") + (2000 << std::min(excess, MAX_DOUBLINGS)) - now();
    if (remaining > 0) {
        throw Refusal(Errors::BAD_PARAMETERS,
                      formatText("Too many failed attempts. Try again in {0} s.", (remaining + 999) / 1000));
    }
}

std::optional<qint64> match(Connection& db, const QString& emailKey, const QByteArray& digest) {
    const auto rows = db.select("SELECT id AS user_id, password_hash FROM users WHERE email_key = ? UNION ALL "
                                "SELECT u.id, c.password_hash FROM further_credentials c "
                                "JOIN users u ON u.id = c.user_id WHERE u.email_key = ?",
                                {emailKey, emailKey});
    for (const Row& row : rows) {
        if (Secrets::matchesPassword(row.text("password_hash"), digest))
            return row.integer("user_id");
    }
    return std::nullopt;
}

} // namespace

QString hashOfPassword(const Call& call) {
    const QByteArray digest = call.bytes("password");
    if (digest.size() != 32 || QByteArray::fromHex(digest).toHex() != digest)
        throw Call::badParameter("password", "is not a digest of 32 hexadecimal digits");
    return Secrets::hashPassword(digest, call.settings.passwordHashing);
}

std::optional<qint64> verify(Call& call, const QString& email) {
    const QVariantList key{Secrets::fingerprint(Users::keyOf(email).toUtf8()), call.request.peer};
    const auto failures = call.db.selectOne("SELECT * FROM failed_sign_ins WHERE email_hash = ? AND peer = ?", key);
    if (failures)
        requirePauseOver(*failures);

    const auto userId = match(call.db, Users::keyOf(email), call.bytes("password"));
    if (!userId) {
        call.db.change("INSERT INTO failed_sign_ins (email_hash, peer, failures, last_failure) VALUES (?, ?, 1, ?) "
                       "ON CONFLICT (email_hash, peer) DO UPDATE "
                       "SET failures = failed_sign_ins.failures + 1, last_failure = excluded.last_failure",
                       key + QVariantList{now()});
    } else if (failures) {
        call.db.change("DELETE FROM failed_sign_ins WHERE email_hash = ? AND peer = ?", key);
    }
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
