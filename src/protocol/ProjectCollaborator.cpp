#include "protocol/ProjectCollaborator.h"

#include "base/TextFormat.h"

namespace lumetra {

AccessControll ProjectCollaborator::getAccessControll() const {
    return PcbEnumParser::tryParse<AccessControll>(accessControll).value_or(AccessControll::NO_ACCESS);
}

void ProjectCollaborator::setAccessControll(AccessControll access) {
    accessControll = PcbEnumParser::nameOf(access);
}

QString ProjectCollaborator::ToString() const {
    return formatText(
        "Id: {0}, Active: {1}, User: {2}, ProjectUuid: {3}, Description: {4}, Created: {5}, AccessControll: {6}", id,
        active, user.ToString(), projectUuid, description, created, accessControll);
}

QString ProjectCollaborator::ToSimpleLogString() const {
    return formatText("Id: {0}, Active: {1}, User: {2}:{3}, AccessControll: {4}", id, active, user.name, user.email,
                      accessControll);
}

} // namespace lumetra
