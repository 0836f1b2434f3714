/*
 * Reads and changes the rows of `users`. Accounts are told apart by `email_key`, which `keyOf`
 * derives, while `email` keeps the spelling that was given. Whatever writes one of the two columns
 * must write the other, or `findByEmail` misses the account.
 */
#include "server/accounts/Users.h"

#include "base/Guid.h"
#include "server/api/Time.h"

namespace lumetra::server::Users {

// White space around the address goes too, so " Ann" and "ann" give the same key.
QString keyOf(const QString& email) {
    return email.trimmed().toLower();
}

PcbUser recordOf(const Row& row) {
    return {.id = int(row.integer("id")),
            .uuid = row.text("uuid"),
            .name = row.text("name"),
            .email = row.text("email"),
            .created = dateText(row.integer("created")),
            .lastLoggedIn = dateText(row.integer("last_sign_in")),
            .lastModified = dateText(row.integer("modified")),
            .imageUuid = row.text("image_uuid")};
}

// For ids known to exist: `value()` throws when there is no such row.
PcbUser get(Connection& db, qint64 id) {
    return recordOf(db.selectOne("SELECT * FROM users WHERE id = ?", {id}).value());
}

std::optional<PcbUser> findByEmail(Connection& db, const QString& email) {
    const auto row = db.selectOne("SELECT * FROM users WHERE email_key = ?", {keyOf(email)});
    return row ? std::optional(recordOf(*row)) : std::nullopt;
}

std::optional<qint64> create(Connection& db, const QString& name, const QString& email, const QString& passwordHash,
                             Address address) {
    // The insert itself decides whether the address is free, so two registrations at once cannot
    // both get it. On a conflict the existing row stays untouched and `RETURNING` gives no row.
    const auto rows = db.change(
        "INSERT INTO users (uuid, name, email, email_key, password_hash, created, modified, "
        "email_confirmed) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (email_key) DO NOTHING RETURNING id",
        {newGuid(), name, email, keyOf(email), passwordHash, now(), now(), address == Address::Confirmed ? 1 : 0});
    return rows.empty() ? std::nullopt : std::optional(rows.front().integer("id"));
}

bool changeEmail(Connection& db, qint64 id, const QString& email, Address address) {
    // The user's own row may hold the key already, as when only the letter case changes.
    if (const auto holder = findByEmail(db, email); holder && holder->id != id)
        return false;
    // The `CASE` sees `email_key` as it was before the update. A confirmed user who changes only
    // letter case therefore stays confirmed, even with `Address::Unconfirmed`; with a new key,
    // `address` decides.
    db.change("UPDATE users SET email = ?, email_key = ?, modified = ?, "
              "email_confirmed = CASE WHEN email_key = ? THEN email_confirmed ELSE ? END WHERE id = ?",
              {email, keyOf(email), now(), keyOf(email), address == Address::Confirmed ? 1 : 0, id});
    // What was mailed to an earlier address must not open the account any more.
    db.change("DELETE FROM mailed_links WHERE user_id = ?", {id});
    return true;
}

// The condition on `email_confirmed` lets only the call that changes the flag get a row back; a
// repeated call gives false.
bool confirmAddress(Connection& db, qint64 id) {
    return !db.change("UPDATE users SET email_confirmed = 1 WHERE id = ? AND email_confirmed = 0 RETURNING id", {id})
                .empty();
}

} // namespace lumetra::server::Users
