/*
 * Moves an exported file through its states: `create` inserts it as WAITING, then `complete`
 * stores the bytes and marks it DONE, or `fail` marks it ERROR. No transaction is opened here, so
 * grouping the steps is up to the caller.
 */
#include "server/files/Files.h"

#include "base/Guid.h"
#include "base/TextFormat.h"
#include "server/api/Time.h"

#include <QRegularExpression>

namespace lumetra::server::Files {

namespace {

/// A name that is harmless in a header and on the disk of whoever downloads it.
QString fileName(const Description& description) {
    // Each run of other characters becomes one underscore, and letters of any script stay: "My
    // board (v2)" gives "My_board_v2_". The cut to 60 applies to the title alone, before time and
    // extension are added.
    static const QRegularExpression unsafe(R"([^\p{L}\p{N}_-]+)");
    return formatText("{0}_{1}.{2}", description.title.left(60).replace(unsafe, "_"),
                      dateText(now(), "yyyy-MM-dd_HH-mm-ss"), description.extension);
}

} // namespace

Reference create(Connection& db, const Description& description) {
    const QString uuid = newGuid();
    const auto rows =
        db.change("INSERT INTO files (uuid, user_id, project_uuid, name, mime_type, state, is_preview, created) "
                  "VALUES (?, ?, ?, ?, ?, 'WAITING', ?, ?) RETURNING id",
                  {uuid, description.userId, description.projectUuid, fileName(description), description.mimeType,
                   description.isPreview, now()});
    return {rows.at(0).integer("id"), uuid};
}

void complete(Connection& db, qint64 id, const QByteArray& content) {
    db.change("INSERT INTO file_contents (file_id, content) VALUES (?, ?)", {id, content});
    db.change("UPDATE files SET state = 'DONE', finished = ?, size = ? WHERE id = ?", {now(), content.size(), id});
}

// The row stays without content, so its owner can still be told of the failure.
void fail(Connection& db, qint64 id) {
    db.change("UPDATE files SET state = 'ERROR', finished = ? WHERE id = ?", {now(), id});
}

} // namespace lumetra::server::Files
