/*
 * Copies a user between the protocol type and the table row, using PcbUser's accessors for the
 * dates.
 */
#include "account/users/PcbUserDB.h"

#include "base/TextFormat.h"

namespace lumetra {

PcbUserDB PcbUserDB::of(const PcbUser& user) {
    // The values follow the field order of the struct, so reordering its texts or dates would
    // silently swap them here.
    return {user.uuid,     user.name, user.email, user.getCreated(), user.getLastLoggedIn(), user.getLastModified(),
            user.imageUuid};
}

PcbUser PcbUserDB::toUser() const {
    PcbUser user{.uuid = uuid, .name = name, .email = email, .imageUuid = imageUuid};
    user.setCreated(created);
    user.setLastLoggedIn(lastLoggedIn);
    user.setLastModified(lastModified);
    return user;
}

QString PcbUserDB::ToString() const {
    return formatText("PcbUserDB[uuid: {0}, Name: {1}, Email: {2}, Created: {3}, LastLoggedIn: {4}, LastModified: {5}]",
                      uuid, name, email, created.toString(), lastLoggedIn.toString(), lastModified.toString());
}

} // namespace lumetra
