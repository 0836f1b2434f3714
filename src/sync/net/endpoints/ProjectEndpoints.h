#pragma once

#include "protocol/ProjectCollaborator.h"
#include "protocol/ProjectMeta.h"
#include "sync/net/Callbacks.h"

// Projects as a whole: their lists, records, collaborators and images.
namespace lumetra {

namespace ProjectListNetworkDataSource {

void getList(ProjectListType type, const Callbacks<std::vector<ProjectMeta>>& callbacks);

} // namespace ProjectListNetworkDataSource

namespace ProjectMetaNetworkDataSource {

void getSingle(const QString& projectUuid, const Callbacks<ProjectMeta>& callbacks);
/// Saves the name and the description; a record without a uuid creates a project.
void pushSingle(const ProjectMeta& projectMeta, const Callbacks<ProjectMeta>& callbacks);
/// Moves a project to the trash, and removes for good one that is there already.
void deleteSingle(const ProjectMeta& projectMeta, const Callbacks<DeletionState>& callbacks);
void restoreSingle(const ProjectMeta& projectMeta, const Callbacks<DeletionState>& callbacks);

} // namespace ProjectMetaNetworkDataSource

namespace ProjectDuplicateNetworkDataSource {

void duplicateProject(const QString& uuid, const Callbacks<>& callbacks);

} // namespace ProjectDuplicateNetworkDataSource

namespace ProjectCollaboratorNetworkDataSource {

void getList(const QString& projectUuid, const Callbacks<std::vector<ProjectCollaborator>>& callbacks);
/// Also changes the level of someone who is a collaborator already.
void addCollaborator(const QString& projectUuid, const QString& email, AccessControll accessControll,
                     const Callbacks<ProjectCollaborator>& callbacks);
void removeCollaborator(const QString& projectUuid, const QString& email, const Callbacks<>& callbacks);

} // namespace ProjectCollaboratorNetworkDataSource

namespace AssociatedUsersNetworkDataSource {

void getList(const Callbacks<std::vector<AssociatedUserDto>>& callbacks);

} // namespace AssociatedUsersNetworkDataSource

namespace PushImageNetworkDataSource {

/// `imgData` is Base64. Fails inside the call for a record without a uuid.
void pushImage(const ProjectMeta& projectMeta, const std::optional<QString>& imgUuid, PcbImage::Type type,
               const QString& imgData, const Callbacks<>& callbacks);

} // namespace PushImageNetworkDataSource

namespace DeleteImageNetworkDataSource {

void deleteImage(const PcbImage& image, const ProjectMeta& projectMeta, const Callbacks<>& callbacks);

} // namespace DeleteImageNetworkDataSource

} // namespace lumetra
