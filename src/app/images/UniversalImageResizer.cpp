/*
 * Decodes PNG and JPEG bytes, scales the image and encodes it again. The leading bytes choose the
 * decoder, and a PNG is first reduced to its pixel chunks. A failure travels along as a null image
 * or an empty array, so resize() chains its steps without tests between them, and resizeAsync()
 * reads an empty result as the error.
 */
#include "app/images/UniversalImageResizer.h"

#include "app/images/Background.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace lumetra::UniversalImageResizer {

namespace {

/// Enough for the photographs of a 100-megapixel camera.
constexpr int MAX_DECODED_MEGABYTES = 400;

/// Null for any other format, so that no other decoder ever sees bytes from outside.
const char* formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    return bytes.startsWith("\xff\xd8\xff") ? "jpeg" : nullptr;
}

/// Only the chunks of the pixels. Qt's reader unpacks and keeps every text chunk, without limit: its allocation limit
/// counts the pixels alone. What this misreads is no chunk of those kinds, so the reader sees no text either way.
QByteArray pixelChunksOf(const QByteArray& png) {
    constexpr qsizetype SIGNATURE = 8;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes
    // surround the data. An IHDR with 13 bytes of data takes 25, and the next chunk starts at 33.
    constexpr qsizetype FRAME = 12;
    static const std::array<QByteArray, 5> PIXEL_CHUNKS{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};
    // Whatever is not listed goes, including a colour profile or gamma chunk.
    QByteArray kept = png.left(SIGNATURE);
    for (qsizetype at = SIGNATURE; at + FRAME <= png.size();) {
        const qsizetype size = FRAME + qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        if (std::ranges::find(PIXEL_CHUNKS, type) != PIXEL_CHUNKS.end())
            kept += png.mid(at, size);
        // A length that runs past the end stops the walk, so the position never leaves the array;
        // mid() has already cut that chunk to the bytes present.
        if (type == "IEND" || size > png.size() - at)
            break;
        at += size;
    }
    return kept;
}

QByteArray encode(const QImage& image, const char* format, int quality = -1) {
    QBuffer buffer;
    return !image.isNull() && image.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

QImage scaled(const QImage& image, QSize size) {
    // A side rounded down to 0 would give a null image, so each side keeps at least one pixel.
    return image.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QSize scaledDimensions(QSize size, int maxX, int maxY) {
    if (size.width() <= maxX && size.height() <= maxY)
        return size;
    // The box's orientation is ignored: for 800x600, an image of 1200x600 becomes 800x400 and one
    // of 600x1200 becomes 400x800. A very thin one, 10000x5, would get height 0 and is kept at 1.
    const int side = std::max(maxX, maxY);
    return size.scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1});
}

bool isValidImageBytes(const QByteArray& bytes) {
    return formatOf(bytes) != nullptr;
}

QImage decode(const QByteArray& bytes) {
    if (!isValidImageBytes(bytes))
        return {};
    // Runs once, at the first decode, and the limit then holds for every QImageReader in the
    // process.
    [[maybe_unused]] static const bool limited = (QImageReader::setAllocationLimit(MAX_DECODED_MEGABYTES), true);
    QBuffer buffer;
    buffer.setData(formatOf(bytes) == QByteArrayView("png") ? pixelChunksOf(bytes) : bytes);
    QImageReader reader(&buffer, formatOf(bytes));
    // Without this, Qt could try other decoders when the named one does not accept the data.
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    return reader.read();
}

QByteArray encodeToJpg(const QImage& image, int quality) {
    if (!image.hasAlphaChannel())
        return encode(image, "jpeg", quality);
    // JPEG has no alpha channel, so the image is painted over white first. The temporary painter
    // ends with its statement, before the encoding starts.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return encode(opaque, "jpeg", quality);
}

QImage resize(const QImage& image, int maxX, int maxY) {
    return image.isNull() ? image : scaled(image, scaledDimensions(image.size(), maxX, maxY));
}

QByteArray resize(const QByteArray& bytes, int maxX, int maxY, int quality) {
    return encodeToJpg(resize(decode(bytes), maxX, maxY), quality);
}

void resizeAsync(QObject* context, const QByteArray& bytes, int maxX, int maxY, int quality,
                 std::function<void(const QByteArray&)> onResized, std::function<void()> onResizeError) {
    runInBackground(
        context, [=] { return resize(bytes, maxX, maxY, quality); },
        [onResized = std::move(onResized), onResizeError = std::move(onResizeError)](const QByteArray& jpeg) {
            // Either callback may be called, so both must be set.
            jpeg.isEmpty() ? onResizeError() : onResized(jpeg);
        });
}

QByteArray shrinkToByteLimit(const QByteArray& bytes, qsizetype maxBytes) {
    constexpr int STEPS = 20;
    const QImage image = decode(bytes);
    if (image.isNull())
        return {};
    // Bytes that already fit come back unchanged, but only if they decode.
    QByteArray result = bytes;
    // The first step encodes at full size, and later ones take off a twentieth each: a width of
    // 1000 goes 1000, 950 and so on down to 50. Each step scales the decoded image, not the
    // previous result, so blur does not add up. The last result is returned even if it is still
    // too large.
    for (int step = STEPS; step > 0 && result.size() > maxBytes; --step)
        result = encode(scaled(image, {image.width() * step / STEPS, image.height() * step / STEPS}), formatOf(bytes));
    return result;
}

} // namespace lumetra::UniversalImageResizer
