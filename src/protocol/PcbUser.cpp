#include "protocol/PcbUser.h"

#include "base/TextFormat.h"

namespace lumetra {

PcbUser PcbUser::createSpecialUser(const QString& userName) {
    const QString now = PcbDateTimeConverter::toString(QDateTime::currentDateTime());
    return {.uuid = userName + "_001",
            .name = userName,
            .email = userName,
            .created = now,
            .lastLoggedIn = now,
            .lastModified = now};
}

QString PcbUser::ToString() const {
    return formatText("id: {0}, uuid: {1}, name: {2}, email: {3}, created: {4}, lastLoggedIn: {5}, lastModified: {6}, "
                      "imageUuid: {7}",
                      id, uuid, name, email, created, lastLoggedIn, lastModified, imageUuid);
}

} // namespace lumetra
