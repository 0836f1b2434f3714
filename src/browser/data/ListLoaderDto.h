#pragma once

#include "base/PcbEnumParser.h"
#include "protocol/ProjectMeta.h"

namespace lumetra {

/// Which of the user's project lists a screen shows.
struct ListLoaderDto {
    ProjectListType projectListType = ProjectListType::OWN;

    bool showAddProjectBtn() const { return projectListType == ProjectListType::OWN; }
    QString ToString() const { return "ProjectListType: " + PcbEnumParser::nameOf(projectListType); }
    bool operator==(const ListLoaderDto&) const = default;
};

} // namespace lumetra
