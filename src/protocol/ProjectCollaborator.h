#pragma once

#include "protocol/AccessControll.h"
#include "protocol/PcbUser.h"

namespace lumetra {

/// A user's membership in a project.
struct ProjectCollaborator {
    int id = 0;
    bool active = false;
    PcbUser user;
    QString projectUuid;
    QString description;
    QString created;
    /// An `AccessControll`, by name.
    QString accessControll;

    QDateTime getCreated() const { return PcbDateTimeConverter::fromString(created); }
    void setCreated(const QDateTime& dt) { created = PcbDateTimeConverter::toString(dt); }

    /// `NO_ACCESS` for a text that names no level.
    AccessControll getAccessControll() const;
    void setAccessControll(AccessControll access);

    QString ToString() const;
    QString ToSimpleLogString() const;
};
BOOST_DESCRIBE_STRUCT(ProjectCollaborator, (), (id, active, user, projectUuid, description, created, accessControll))

} // namespace lumetra
