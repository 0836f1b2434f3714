#pragma once

#include "protocol/PcbUser.h"

namespace lumetra {

/// A user as a row of a local table: without the server's id, and with real dates.
struct PcbUserDB {
    QString uuid;
    QString name;
    QString email;
    QDateTime created;
    QDateTime lastLoggedIn;
    QDateTime lastModified;
    QString imageUuid;

    static PcbUserDB of(const PcbUser& user);
    PcbUser toUser() const;

    QString ToString() const;
};

} // namespace lumetra
