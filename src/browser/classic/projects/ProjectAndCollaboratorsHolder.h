#pragma once

#include "protocol/ProjectCollaborator.h"
#include "protocol/ProjectMeta.h"

namespace lumetra {

/// What the collaborator panel is loaded with.
struct ProjectAndCollaboratorsHolder {
    ProjectMeta projectMeta;
    std::vector<ProjectCollaborator> collaborators;
};

} // namespace lumetra
