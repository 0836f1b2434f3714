#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/files/Picture.h"
#include "server/projects/Membership.h"

namespace lumetra::server {

namespace {

void remove(Connection& db, const Membership& project, const QString& uuid) {
    db.change("UPDATE projects SET cover_uuid = '' WHERE id = ? AND cover_uuid = ?", {project.projectId, uuid});
    db.change("DELETE FROM images WHERE project_id = ? AND uuid = ?", {project.projectId, uuid});
}

/// A "uuid" names the picture that this one replaces.
HttpResponse pushImage(Call& call) {
    // Checked before the costly decoding, and again under the lock.
    Membership::require(call, call.text("projectUuid"), Right::Edit);
    const auto type = call.enumeration<PcbImage::Type>("type");
    const Picture picture(call.base64("img"), call.settings);

    Transaction transaction(call.db);
    const Membership project = Membership::lock(call, call.text("projectUuid"), Right::Edit);
    remove(call.db, project, call.text("uuid"));
    const QString uuid = picture.storeInProject(call.db, project.projectId, type);
    if (type == PcbImage::Type::COVER) {
        call.db.change("DELETE FROM images WHERE project_id = ? AND type = 'COVER' AND uuid <> ?",
                       {project.projectId, uuid});
        call.db.change("UPDATE projects SET cover_uuid = ? WHERE id = ?", {uuid, project.projectId});
    }
    transaction.commit();
    return reply(json::object());
}

/// Removing a picture that is gone already is no error, since the request may be a repeat.
HttpResponse deleteImage(Call& call) {
    Transaction transaction(call.db);
    remove(call.db, Membership::lock(call, call.text("projectUuid"), Right::Edit), call.text("uuid"));
    transaction.commit();
    return reply(json::object());
}

/// A project's pictures are for its members, and an avatar for its user and those who share a project with them. To
/// anybody else the picture is missing.
HttpResponse getImage(Call& call) {
    const qint64 viewer = call.userId();
    const auto image = call.db.selectOne(
        "SELECT id, mime_type, content, cleaned FROM images i WHERE uuid = ? AND (i.user_id = ? "
        "OR EXISTS (SELECT 1 FROM members m WHERE m.user_id = ? AND m.project_id = i.project_id) "
        "OR EXISTS (SELECT 1 FROM members own JOIN members other ON other.project_id = own.project_id "
        "WHERE own.user_id = ? AND other.user_id = i.user_id))",
        {call.text("imageuuId"), viewer, viewer, viewer});
    const auto served = image ? Picture::served(call.db, *image, call.settings) : std::nullopt;
    return served ? HttpResponse{200, served->first, served->second} : HttpResponse();
}

} // namespace

void addImageRoutes(Router& router) {
    router.post(ApiPaths::PUSH_IMAGE, pushImage, {.lane = Lane::Pictures, .bodyLimit = Picture::BODY_LIMIT});
    router.post(ApiPaths::DELETE_IMAGE, deleteImage);
    router.get(ApiPaths::GET_IMAGE, getImage, {.lane = Lane::Bulk, .isPlain = true});
}

} // namespace lumetra::server
