/*
 * Holds a picture that `PictureCleaner` has written anew, and stores it in or serves it from
 * `images`. The constructor is the one way to fill the members, so whatever `store` inserts can be
 * marked CLEANED. `served` sends older rows through the same constructor on first view and records
 * the result.
 */
#include "server/files/Picture.h"

#include "base/Guid.h"
#include "base/PcbLog.h"
#include "server/api/Call.h"
#include "server/files/PictureCleaner.h"

namespace lumetra::server {

namespace {

constexpr auto PICTURE_LOGTAG = "Picture";

/// The states of `images.cleaned`.
enum Cleaned { AS_UPLOADED = 0, CLEANED = 1, UNREADABLE = -1 };

} // namespace

Picture::Picture(const QByteArray& content, const ServerSettings& settings) {
    PictureCleaner::Picture clean = PictureCleaner::clean(content, settings);
    m_content = std::move(clean.content);
    m_format = std::move(clean.format);
}

// The callers pass either a project or a user and leave the other null.
QString Picture::store(Connection& db, const QVariant& projectId, const QVariant& userId, PcbImage::Type type) const {
    QString uuid = newGuid();
    db.change(
        "INSERT INTO images (uuid, project_id, user_id, type, mime_type, created, content, cleaned) VALUES (?, ?, "
        "?, ?, ?, ?, ?, ?)",
        {uuid, projectId, userId, PcbEnumParser::nameOf(type), QString("image/" + m_format), now(), m_content,
         CLEANED});
    return uuid;
}

std::optional<std::pair<QByteArray, QByteArray>> Picture::served(Connection& db, const Row& image,
                                                                 const ServerSettings& settings) {
    const qint64 cleaned = image.integer("cleaned");
    if (cleaned == CLEANED)
        return std::pair(image.bytes("mime_type"), image.bytes("content"));
    if (cleaned == UNREADABLE)
        return std::nullopt;
    // Only a `Refusal` is caught. If the cleaning process does not start, that error passes
    // through and the row stays AS_UPLOADED, so a later view tries again.
    try {
        const Picture picture(image.bytes("content"), settings);
        // Two first views may clean the same row at once. The condition on `cleaned` lets only one
        // write take effect, and both still return their picture.
        db.change("UPDATE images SET content = ?, mime_type = ?, cleaned = ? WHERE id = ? AND cleaned = ?",
                  {picture.m_content, QString("image/" + picture.m_format), CLEANED, image.integer("id"), AS_UPLOADED});
        return std::pair("image/" + picture.m_format, picture.m_content);
    } catch (const Refusal& refusal) {
        PcbLog::w(PICTURE_LOGTAG, "a stored picture cannot be read: {0}", refusal.message);
        // Marking the row spares later views another costly attempt.
        db.change("UPDATE images SET cleaned = ? WHERE id = ? AND cleaned = ?",
                  {UNREADABLE, image.integer("id"), AS_UPLOADED});
        return std::nullopt;
    }
}

} // namespace lumetra::server
