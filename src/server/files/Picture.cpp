#include "server/files/Picture.h"

#include "base/Guid.h"
#include "server/api/Call.h"

#include <QBuffer>
#include <QImageReader>

namespace lumetra::server {

namespace {

/// Told from the signature, so that no other decoder ever sees the bytes.
QByteArray formatOf(const QByteArray& content) {
    if (content.startsWith("\x89PNG"))
        return "png";
    if (content.startsWith("\xff\xd8"))
        return "jpeg";
    throw Refusal(Errors::GENERAL_BAD_OR_MALLFORMED_INPUT, "The picture is neither PNG nor JPEG.");
}

/// How often a JPEG's scans go over a colour of the picture, read from its markers alone. Decoding takes longer with
/// each, and a progressive photo has about twelve.
qint64 colourScansOf(const QByteArray& jpeg) {
    constexpr uchar START_OF_SCAN = 0xda;
    constexpr uchar END_OF_IMAGE = 0xd9;
    const auto byte = [&](qsizetype at) { return at < jpeg.size() ? uchar(jpeg[at]) : 0; };
    qint64 scans = 0;
    for (qsizetype at = 2; at + 1 < jpeg.size();) {
        const uchar marker = byte(at + 1);
        // Coded data, a filled byte, an escaped 0xff or a restart marker: none has a length.
        if (byte(at) != 0xff || marker == 0xff || marker == 0 || (marker >= 0xd0 && marker <= 0xd7)) {
            ++at;
            continue;
        }
        if (marker == END_OF_IMAGE)
            break;
        if (marker == START_OF_SCAN)
            scans += byte(at + 4);
        at += 2 + (qsizetype(byte(at + 2)) << 8 | byte(at + 3));
    }
    return scans;
}

} // namespace

Picture::Picture(QByteArray content, const ServerSettings& settings)
    : m_content(std::move(content)), m_format(formatOf(m_content)) {
    QBuffer buffer(&m_content);
    QImageReader reader(&buffer, m_format);
    reader.setAutoDetectImageFormat(false);
    const qint64 pixels = qint64(reader.size().width()) * reader.size().height();
    if (pixels > qint64(settings.maxPictureMegapixels) * 1'000'000)
        throw Refusal(Errors::TOO_BIG_IMAGE);
    if (m_format == "jpeg" && colourScansOf(m_content) * pixels > qint64(settings.maxPictureScanMegapixels) * 1'000'000)
        throw Refusal(Errors::TOO_BIG_IMAGE, "The picture is stored in too many passes.");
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
