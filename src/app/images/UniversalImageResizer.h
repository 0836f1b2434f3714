#pragma once

#include <QImage>

#include <functional>

class QObject;

/// Reads PNG and JPEG, scales down and writes JPEG. Failure gives a null image or no bytes.
namespace lumetra::UniversalImageResizer {

/// A size that fits the box stays. Of any other, the longer side becomes the box's longer side.
QSize scaledDimensions(QSize size, int maxX, int maxY);

/// Whether the bytes begin as a PNG or a JPEG does.
bool isValidImageBytes(const QByteArray& bytes);
/// A photograph comes out upright. Within a limit of memory, and without the texts that a file may hold.
QImage decode(const QByteArray& bytes);
/// What is transparent becomes white.
QByteArray encodeToJpg(const QImage& image, int quality);

QImage resize(const QImage& image, int maxX, int maxY);
QByteArray resize(const QByteArray& bytes, int maxX, int maxY, int quality);
/// Calls one of the two later, unless `context` has gone.
void resizeAsync(QObject* context, const QByteArray& bytes, int maxX, int maxY, int quality,
                 std::function<void(const QByteArray& jpeg)> onResized, std::function<void()> onResizeError);

/// Encodes the image ever smaller, in its own format, until it fits `maxBytes` or has a twentieth of its width left.
QByteArray shrinkToByteLimit(const QByteArray& bytes, qsizetype maxBytes = 512000);

} // namespace lumetra::UniversalImageResizer
