#include "sync/net/endpoints/ProjectEndpoints.h"

#include "protocol/ApiPaths.h"
#include "sync/net/ResponseConverter.h"

namespace lumetra {

using ResponseConverter::send;

namespace {

constexpr auto META_LOGTAG = "ProjectMetaNetworkDataSource";
constexpr auto COLLABORATOR_LOGTAG = "ProjectCollaboratorNetworkDataSource";

Callbacks<QString> parsingState(const Callbacks<DeletionState>& callbacks) {
    return callbacks.after<QString>([callbacks](const QString& name) {
        callbacks.succeed(PcbEnumParser::tryParse<DeletionState>(name).value_or(DeletionState::ERROR));
    });
}

RequestBuilder collaboratorRequest(const char* path, const QString& projectUuid, const QString& email) {
    return RequestBuilder::post(path).addUrlParam("email", email).addUrlParam("projectUuid", projectUuid);
}

} // namespace

void ProjectListNetworkDataSource::getList(ProjectListType type, const Callbacks<std::vector<ProjectMeta>>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_PROJECT_LIST).addUrlParam("state", urlParamState(type));
    send({"ProjectListNetworkDataSource", formatText("retrieving project list {0}...", type), request}, callbacks);
}

void ProjectMetaNetworkDataSource::getSingle(const QString& projectUuid, const Callbacks<ProjectMeta>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_META).addUrlParam("uuid", projectUuid);
    send({META_LOGTAG, "retrieving project data ...", request}, callbacks);
}

void ProjectMetaNetworkDataSource::pushSingle(const ProjectMeta& projectMeta, const Callbacks<ProjectMeta>& callbacks) {
    auto request = RequestBuilder::post(ApiPaths::PUSH_META)
                       .addFormBody("name", projectMeta.name)
                       .addFormBody("description", projectMeta.description)
                       .addFormBody("evolutionLevel", projectMeta.evolutionLevel);
    const bool creates = projectMeta.uuid.isEmpty();
    if (!creates)
        request.addFormBody("uuid", projectMeta.uuid);
    send({META_LOGTAG, "pushing project data ...", request, creates ? Repeat::OnlyIfUnauthorized : Repeat::Always},
         callbacks);
}

void ProjectMetaNetworkDataSource::deleteSingle(const ProjectMeta& projectMeta,
                                                const Callbacks<DeletionState>& callbacks) {
    const auto request = RequestBuilder::post(ApiPaths::DELETE_META).addFormBody("uuid", projectMeta.uuid);
    send({META_LOGTAG, "deleting project data ...", request, Repeat::OnlyIfUnauthorized}, parsingState(callbacks));
}

void ProjectMetaNetworkDataSource::restoreSingle(const ProjectMeta& projectMeta,
                                                 const Callbacks<DeletionState>& callbacks) {
    const auto request = RequestBuilder::post(ApiPaths::RESTORE_META).addFormBody("uuid", projectMeta.uuid);
    send({META_LOGTAG, "restoring project data ...", request}, parsingState(callbacks));
}

void ProjectDuplicateNetworkDataSource::duplicateProject(const QString& uuid, const Callbacks<>& callbacks) {
    const auto request = RequestBuilder::post(ApiPaths::DUPLICATE_PROJECT).addFormBody("uuid", uuid);
    send({"ProjectDuplicateNetworkDataSource", "Duplicating project ...", request, Repeat::OnlyIfUnauthorized},
         callbacks);
}

void ProjectCollaboratorNetworkDataSource::getList(const QString& projectUuid,
                                                   const Callbacks<std::vector<ProjectCollaborator>>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_COLLABORATORS).addUrlParam("uuid", projectUuid);
    send({COLLABORATOR_LOGTAG, "retrieving collaborator list ...", request}, callbacks);
}

void ProjectCollaboratorNetworkDataSource::addCollaborator(const QString& projectUuid, const QString& email,
                                                           AccessControll accessControll,
                                                           const Callbacks<ProjectCollaborator>& callbacks) {
    const auto request = collaboratorRequest(ApiPaths::ADD_COLLABORATOR, projectUuid, email)
                             .addUrlParam("accessControll", accessControll);
    send({COLLABORATOR_LOGTAG, "adding/editing collaborator to/on project ...", request}, callbacks);
}

void ProjectCollaboratorNetworkDataSource::removeCollaborator(const QString& projectUuid, const QString& email,
                                                              const Callbacks<>& callbacks) {
    const auto request = collaboratorRequest(ApiPaths::REMOVE_COLLABORATOR, projectUuid, email);
    send({COLLABORATOR_LOGTAG, "removing collaborator from project ...", request}, callbacks);
}

void AssociatedUsersNetworkDataSource::getList(const Callbacks<std::vector<AssociatedUserDto>>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_RELATED_USERS);
    send({"AssociatedUsersNetworkDataSource", "retrieving associated users data ...", request}, callbacks);
}

void PushImageNetworkDataSource::pushImage(const ProjectMeta& projectMeta, const std::optional<QString>& imgUuid,
                                           PcbImage::Type type, const QString& imgData, const Callbacks<>& callbacks) {
    if (projectMeta.uuid.isEmpty()) {
        callbacks.fail(ClientErrors::INTERNAL);
        return;
    }
    auto request = RequestBuilder::post(ApiPaths::PUSH_IMAGE)
                       .addFormBody("projectUuid", projectMeta.uuid)
                       .addFormBody("type", type)
                       .addFormBody("img", imgData);
    if (imgUuid)
        request.addFormBody("uuid", *imgUuid);
    send({"PushImageNetworkDataSource", "pushing image ...", request, Repeat::OnlyIfUnauthorized}, callbacks);
}

void DeleteImageNetworkDataSource::deleteImage(const PcbImage& image, const ProjectMeta& projectMeta,
                                               const Callbacks<>& callbacks) {
    const auto request = RequestBuilder::post(ApiPaths::DELETE_IMAGE)
                             .addFormBody("uuid", image.uuid)
                             .addFormBody("projectUuid", projectMeta.uuid);
    send({"DeleteImageNetworkDataSource", "deleting image ...", request}, callbacks);
}

} // namespace lumetra
