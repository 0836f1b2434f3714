#include "protocol/ProjectMeta.h"

#include "base/Guid.h"
#include "base/PcbEnumParser.h"

#include <array>

namespace lumetra {

namespace {

/// In the order of `ProjectListType`.
constexpr std::array LIST_STATES{"NORMAL", "SHARED_WITH_ME", "TRASH"};

} // namespace

AccessControll ProjectMeta::getCurrentAccess() const {
    return PcbEnumParser::tryParse<AccessControll>(currentAccess).value_or(AccessControll::NO_ACCESS);
}

void ProjectMeta::setCurrentAccess(AccessControll access) {
    currentAccess = PcbEnumParser::nameOf(access);
}

const QString& ProjectMeta::getNameNotNull() {
    if (name.isEmpty())
        name = newGuid();
    return name;
}

QString urlParamState(ProjectListType type) {
    return LIST_STATES.at(size_t(type));
}

std::optional<ProjectListType> projectListTypeOf(const QString& state) {
    const auto found = std::find(LIST_STATES.begin(), LIST_STATES.end(), state);
    if (found == LIST_STATES.end())
        return std::nullopt;
    return ProjectListType(found - LIST_STATES.begin());
}

} // namespace lumetra
