/*
 * Takes in exported archives, lists them to their owner and hands them out again. `upload` makes a
 * row in `files` and its bytes in `file_contents` through `Files`, and the other handlers read
 * those tables directly. The uuid returned by the upload is the key to both `getFileMeta`, which
 * checks owner and state, and `getFile`, which checks neither.
 */
#include "protocol/Downloadable.h"
#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/files/Files.h"
#include "server/projects/Membership.h"

#include <QUrl>

namespace lumetra::server {

namespace {

/// The application uploads one kind of file: the archive of a Gerber export, which readers may make too.
HttpResponse upload(Call& call) {
    const Membership project = Membership::require(call, call.text("projectUuid"), Right::Read);
    const QByteArray content = call.base64("fileData");
    if (content.isEmpty())
        throw Call::badParameter("fileData", "is empty");

    // Creating and completing share one transaction, so no other connection finds the archive
    // still waiting.
    Transaction transaction(call.db);
    const Files::Reference file = Files::create(
        call.db, {call.userId(), project.projectUuid, "gbr_" + project.projectName, "zip", "application/zip"});
    Files::complete(call.db, file.id, content);
    transaction.commit();
    return reply(toJson(file.uuid));
}

HttpResponse getList(Call& call) {
    std::vector<Downloadable> files;
    for (const Row& row :
         call.db.select("SELECT * FROM files WHERE user_id = ? AND is_preview = 0 ORDER BY id DESC", {call.userId()})) {
        files.push_back({.id = int(row.integer("id")),
                         .state = row.text("state"),
                         .created = dateText(row.integer("created")),
                         .finished = dateText(row.integer("finished")),
                         .projectUuid = row.text("project_uuid"),
                         .mimeType = row.text("mime_type"),
                         .name = row.text("name"),
                         .uuid = row.text("uuid"),
                         .downloadCnt = int(row.integer("downloads")),
                         .size = int(row.integer("size")),
                         .lastDownloaded = dateText(row.integer("last_download"))});
    }
    return reply(toJson(files));
}

// Previews expire by query: with `previewSeconds` at 600, one made 601 seconds ago is no longer
// found, just like an unknown uuid. Other files have no age limit here.
std::optional<Row> findFile(Call& call, const QString& uuid) {
    return call.db.selectOne("SELECT * FROM files WHERE uuid = ? AND (is_preview = 0 OR created > ?)",
                             {uuid, secondsFromNow(-call.settings.previewSeconds)});
}

HttpResponse getFileMeta(Call& call) {
    const auto file = findFile(call, call.text("uuid"));
    if (!file)
        throw Refusal(Errors::DOWNLOADABLE_NOT_FOUND);
    // Ownership is checked before the state, so another user does not learn whether the export
    // failed or is still running.
    if (file->integer("user_id") != call.userId())
        throw Refusal(Errors::DOWNLOADABLE_BAD_USER);
    if (file->text("state") == "ERROR")
        throw Refusal(Errors::IMG_PDF_EXPORT_SVG_CREATION);
    if (file->text("state") != "DONE")
        throw Refusal(Errors::DOWNLOADABLE_RESOURCE_NOT_FOUND, "The file is not ready yet.");
    return reply(toJson(DownloadableMeta{file->text("name")}));
}

HttpHeaders headersFor(const Row& file, bool asAttachment) {
    // The name is sent as percent-encoded UTF-8, so letters outside ASCII survive in the header:
    // "ü" goes out as `%C3%BC`.
    HttpHeaders headers{{"Content-Disposition", QByteArray(asAttachment ? "attachment" : "inline") +
                                                    "; filename*=UTF-8''" +
                                                    QUrl::toPercentEncoding(file.text("name"))}};
    // An SVG can carry scripts, which would run in the server's origin when the file is opened
    // inline. The policy stops them and still lets inline styles and embedded `data:` images draw.
    if (file.text("mime_type") == "image/svg+xml")
        headers.emplaceBack("Content-Security-Policy",
                            "default-src 'none'; style-src 'unsafe-inline'; img-src data:; sandbox");
    return headers;
}

/// Browsers come without the cookie: knowing the uuid is the right to download.
HttpResponse getFile(Call& call) {
    // The uuid is the last segment of the path: "/a/b/123" gives "123".
    const auto file = findFile(call, QString::fromLatin1(call.request.path).section('/', -1));
    // An unknown uuid goes on as id 0, which relies on no content being stored under 0. It then
    // gets the same 404 as a file that is still waiting, and past that check `file` is known to be
    // set.
    const qint64 id = file ? file->integer("id") : 0;
    const auto stored = call.db.selectOne("SELECT content FROM file_contents WHERE file_id = ?", {id});
    if (!stored)
        return HttpResponse::text("There is no such file, or it is not ready.", 404);
    HttpResponse response{200, file->bytes("mime_type"), stored->bytes("content"),
                          headersFor(*file, call.flag("asAttachment"))};

    // The response already holds the bytes, so deleting the row below cannot take them from this
    // download.
    Transaction transaction(call.db, Durability::Relaxed);
    // The route is public, so the session is tested before the user id is asked for. A removal
    // requested by anyone but the owner just counts as a download.
    if (call.flag("removeAfterDownload") && call.session && call.userId() == file->integer("user_id"))
        call.db.change("DELETE FROM files WHERE id = ?", {id});
    else
        call.db.change("UPDATE files SET downloads = downloads + 1, last_download = ? WHERE id = ?", {now(), id});
    transaction.commit();
    return response;
}

} // namespace

void addFileRoutes(Router& router) {
    // Base64 adds a third, so a body of 64 MB carries an archive of at most about 48 MB.
    router.post(ApiPaths::UPLOAD_FILE, upload, {.lane = Lane::Bulk, .bodyLimit = 64 * MEGABYTE});
    router.get(ApiPaths::GET_FILE_LIST, getList);
    router.get(ApiPaths::GET_FILE_META, getFileMeta);
    router.get(ApiPaths::GET_FILE, getFile, {.lane = Lane::Bulk, .isPublic = true, .isPlain = true});
}

} // namespace lumetra::server
