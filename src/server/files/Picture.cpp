#include "server/files/Picture.h"

#include "base/Guid.h"
#include "server/api/Call.h"

#include <QBuffer>
#include <QImageReader>

namespace lumetra::server {

namespace {

constexpr qint64 MAX_PIXELS = 30'000'000;

/// Told from the signature, so that no other decoder ever sees the bytes.
QByteArray formatOf(const QByteArray& content) {
    if (content.startsWith("\x89PNG"))
        return "png";
    if (content.startsWith("\xff\xd8"))
        return "jpeg";
    throw Refusal(Errors::GENERAL_BAD_OR_MALLFORMED_INPUT, "The picture is neither PNG nor JPEG.");
}

} // namespace

Picture::Picture(QByteArray content) : m_content(std::move(content)), m_format(formatOf(m_content)) {
    QBuffer buffer(&m_content);
    QImageReader reader(&buffer, m_format);
    reader.setAutoDetectImageFormat(false);
    if (qint64(reader.size().width()) * reader.size().height() > MAX_PIXELS)
        throw Refusal(Errors::TOO_BIG_IMAGE);
    if (reader.read().isNull())
        throw Refusal(Errors::GENERAL_BAD_OR_MALLFORMED_INPUT, "The picture is damaged.");
}

QString Picture::store(Connection& db, const QVariant& projectId, const QVariant& userId, PcbImage::Type type) const {
    QString uuid = newGuid();
    db.change("INSERT INTO images (uuid, project_id, user_id, type, mime_type, created, content) VALUES (?, ?, ?, ?, "
              "?, ?, ?)",
              {uuid, projectId, userId, PcbEnumParser::nameOf(type), QString("image/" + m_format), now(), m_content});
    return uuid;
}

} // namespace lumetra::server
