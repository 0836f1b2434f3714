#pragma once

#include "server/api/Call.h"

namespace lumetra::server {

/// What opening a link from a mail will do. A link works once and expires.
struct MailedLink {
    enum class Purpose { REGISTRATION, NEW_ADDRESS, PASSWORD_RESET };
    BOOST_DESCRIBE_NESTED_ENUM(Purpose, REGISTRATION, NEW_ADDRESS, PASSWORD_RESET)

    static constexpr auto VERIFICATION_PATH = "registration/verify";
    static constexpr auto RESET_PATH = "forgottenemail/newpassword";

    Purpose purpose = Purpose::REGISTRATION;
    /// Where the mail goes.
    QString email;
    /// 0 for a registration, whose account is made of `name` and `passwordHash` when the link is opened.
    qint64 userId = 0;
    QString name;
    QString passwordHash;

    /// Stores the link and mails it. Throws a `Refusal` when that fails, or when the address has had too many already.
    void send(Connection& db, const ServerSettings& settings) const;

    static std::optional<MailedLink> find(Connection& db, const QByteArray& token);
    /// Uses the link up; only one of several callers gets it.
    static std::optional<MailedLink> take(Connection& db, const QByteArray& token);
    static void discardRegistrations(Connection& db, const QString& email);

    /// The page for a link that is unknown, used or expired.
    static HttpResponse invalidPage();
};

} // namespace lumetra::server
