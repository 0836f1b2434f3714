#pragma once

#include "base/PcbDateTimeConverter.h"

#include <boost/describe.hpp>

namespace lumetra {

/// A person: the signed-in user, a collaborator, the author of a snippet.
struct PcbUser {
    int id = 0;
    QString uuid;
    QString name;
    QString email;
    QString created;
    QString lastLoggedIn;
    QString lastModified;
    /// The profile picture; empty when there is none.
    QString imageUuid;

    /// The user of the offline editor mode.
    static PcbUser createSpecialUser(const QString& userName);

    bool operator==(const PcbUser& other) const { return name == other.name && email == other.email; }

    QDateTime getCreated() const { return PcbDateTimeConverter::fromString(created); }
    QDateTime getLastLoggedIn() const { return PcbDateTimeConverter::fromString(lastLoggedIn); }
    QDateTime getLastModified() const { return PcbDateTimeConverter::fromString(lastModified); }
    void setCreated(const QDateTime& dt) { created = PcbDateTimeConverter::toString(dt); }
    void setLastLoggedIn(const QDateTime& dt) { lastLoggedIn = PcbDateTimeConverter::toString(dt); }
    void setLastModified(const QDateTime& dt) { lastModified = PcbDateTimeConverter::toString(dt); }

    QString ToString() const;
};
BOOST_DESCRIBE_STRUCT(PcbUser, (), (id, uuid, name, email, created, lastLoggedIn, lastModified, imageUuid))

/// Someone who shares a project with the signed-in user.
struct AssociatedUserDto {
    int userId = 0;
    QString name;
    QString email;
    bool active = false;
    QString userUuid;
    QString imageUuid;
};
BOOST_DESCRIBE_STRUCT(AssociatedUserDto, (), (userId, name, email, active, userUuid, imageUuid))

} // namespace lumetra
