/*
 * Keeps one-time links in `mailed_links` and mails them. `send` draws a token, stores its
 * fingerprint beside what the link is to do, and puts the token itself only into the mail. `find`
 * and `take` fingerprint the token they are given and match a row that has not expired; `find`
 * leaves that row and `take` deletes it, so a caller can show a page first and use the link up
 * later.
 */
#include "server/accounts/MailedLink.h"

#include "base/PcbLog.h"
#include "server/accounts/Mail.h"
#include "server/accounts/Users.h"
#include "server/api/WebPage.h"

namespace lumetra::server {

namespace {

/// Keeps the server from being used to flood a mailbox.
constexpr int MAX_OPEN_LINKS = 5;

std::optional<MailedLink> linkOf(const std::vector<Row>& rows) {
    if (rows.empty())
        return std::nullopt;
    const Row& row = rows.front();
    return MailedLink{PcbEnumParser::parse<MailedLink::Purpose>(row.text("purpose")), row.text("email"),
                      row.integer("user_id"), row.text("name"), row.text("password_hash")};
}

Mail mailFor(const MailedLink& link, const QString& publicUrl, const QByteArray& token) {
    // The other purposes, a registration and a new address, share the confirming text and the
    // verification path.
    const bool resets = link.purpose == MailedLink::Purpose::PASSWORD_RESET;
    return {link.email, resets ? "Your Lumetra password" : "Confirm your address for Lumetra",
            formatText("Open this link to {0}:\n\n{1}/{2}?token={3}\n\n"
                       "It works once. If you did not ask for it, ignore this mail.",
                       resets ? "choose a new password" : "confirm your e-mail address", publicUrl,
                       resets ? MailedLink::RESET_PATH : MailedLink::VERIFICATION_PATH, QString::fromLatin1(token))};
}

} // namespace

void MailedLink::send(Connection& db, const ServerSettings& settings) const {
    const QString kind = PcbEnumParser::nameOf(purpose);
    // Counts by address and purpose, without expired links: five open resets refuse a sixth, while
    // a registration for the same address can still go out.
    const auto open = db.select("SELECT 1 FROM mailed_links WHERE email_key = ? AND purpose = ? AND expires > ?",
                                {Users::keyOf(email), kind, now()});
    if (open.size() >= MAX_OPEN_LINKS)
        throw Refusal(Errors::BAD_PARAMETERS,
                      "Several mails have gone to this address already. Please use one of them.");

    const QByteArray token = Secrets::newToken();
    // A `userId` of 0 means that there is no account yet, and is stored as NULL. The row goes in
    // before the mail is sent, so the link is known by the time somebody can open it.
    db.change("INSERT INTO mailed_links (token_hash, purpose, user_id, email, email_key, name, password_hash, expires) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {Secrets::fingerprint(token), kind, userId == 0 ? QVariant() : userId, email, Users::keyOf(email), name,
               passwordHash, secondsFromNow(settings.linkSeconds)});
    try {
        mailFor(*this, settings.publicUrl, token).send(settings);
    } catch (const std::runtime_error& failure) {
        PcbLog::e("MailedLink", "a mail could not be sent", failure);
        // Removes the row just stored; otherwise failed attempts would count as open links and use
        // up the limit for this address.
        take(db, token);
        throw Refusal(Errors::GENERAL_FAILURE, "The mail could not be sent. Please try again later.");
    }
}

std::optional<MailedLink> MailedLink::find(Connection& db, const QByteArray& token) {
    return linkOf(db.select("SELECT * FROM mailed_links WHERE token_hash = ? AND expires > ?",
                            {Secrets::fingerprint(token), now()}));
}

std::optional<MailedLink> MailedLink::take(Connection& db, const QByteArray& token) {
    // Finding and deleting are one statement, so a second caller with the same token gets no row
    // back. An expired row does not match and stays in the table.
    return linkOf(db.change("DELETE FROM mailed_links WHERE token_hash = ? AND expires > ? RETURNING *",
                            {Secrets::fingerprint(token), now()}));
}

void MailedLink::discardRegistrations(Connection& db, const QString& email) {
    // Open password resets and address changes for the same address are left alone.
    db.change("DELETE FROM mailed_links WHERE email_key = ? AND purpose = 'REGISTRATION'", {Users::keyOf(email)});
}

HttpResponse MailedLink::invalidPage() {
    return webPage(404, "This link is no longer valid",
                   "It has been used or has expired. Ask for a new one in Lumetra.");
}

} // namespace lumetra::server
