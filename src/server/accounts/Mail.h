#pragma once

#include "server/ServerSettings.h"

namespace lumetra::server {

/// A plain-text mail. Subject and text are ASCII and hold nothing that a user typed.
struct Mail {
    QString recipient;
    QString subject;
    QString text;

    /// By SMTP when that is set, else into the outbox folder. Blocks; throws `std::runtime_error`.
    void send(const ServerSettings& settings) const;
};

} // namespace lumetra::server
