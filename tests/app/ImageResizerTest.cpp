/*
 * Feeds pictures made in memory to the resizer and checks size, orientation, accepted formats,
 * memory use and the shrinking to a byte limit; a last test covers the file reader. The avatar
 * path is asynchronous and reports through one of two callbacks, which resizedForAvatar turns into
 * a plain return value by waiting. Sizes and decoding are also checked directly.
 */
#include "app/images/PcbFileReader.h"
#include "app/images/UniversalImageResizer.h"
#include "support/HostilePictures.h"
#include "support/Paths.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace lumetra::test {
namespace {

using namespace UniversalImageResizer;

QByteArray encoded(const QImage& image, const char* format) {
    // The buffer needs no open() here, as Qt's image writer opens a closed device itself.
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

QImage plain(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

/// Null when the resizer reports an error.
QImage resizedForAvatar(const QByteArray& bytes) {
    QObject context;
    // Empty means no callback has run yet, while a null image means the error callback has. Both
    // callbacks write to this local, so the function has to wait for one of them before it
    // returns.
    std::optional<QImage> result;
    resizeAsync(
        &context, bytes, 512, 512, 71, [&](const QByteArray& jpeg) { result = QImage::fromData(jpeg, "jpeg"); },
        [&] { result = QImage(); });
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
    return result.value_or(QImage());
}

TEST(ImageResizer, TheLongerSideBecomesThatOfTheBox) {
    EXPECT_EQ(scaledDimensions({4000, 3000}, 800, 800), QSize(800, 600));
    EXPECT_EQ(scaledDimensions({640, 480}, 800, 800), QSize(640, 480));
    // The longer side of the picture gets the longer side of the box, even when the box lies the
    // other way. 2000 * 1024 / 3000 is 682.67 and is cut to 682; in the next case 0.32 is raised
    // to 1, since no side may vanish.
    EXPECT_EQ(scaledDimensions({2000, 3000}, 1024, 512), QSize(682, 1024));
    EXPECT_EQ(scaledDimensions({5000, 2}, 800, 800), QSize(800, 1));
}

TEST(ImageResizer, ACameraPhotographComesOutUpright) {
    // In place of the JFIF segment, an EXIF segment whose one entry says "turn by 90 degrees".
    const QByteArray exif =
        QByteArray::fromHex("ffd8ffe10022 457869660000 4d4d002a00000008 0001 0112000300000001 00060000 00000000");
    // The first 20 bytes of the encoded picture are the 2-byte start marker and the 18-byte JFIF
    // segment; the start marker comes back with the new beginning. 1024x512 is scaled to 512x256
    // and, once turned, measures 256x512.
    const QByteArray photograph = exif + encoded(plain({1024, 512}, Qt::red), "jpeg").mid(20);
    EXPECT_EQ(resizedForAvatar(photograph).size(), QSize(256, 512));
}

TEST(ImageResizer, TakesOnlyPngAndJpeg) {
    const QImage clear = plain({8, 8}, Qt::transparent);
    // JPEG has no transparency, so clear pixels have to be laid on white.
    EXPECT_EQ(resizedForAvatar(encoded(clear, "png")).pixelColor(4, 4), QColor(Qt::white));
    for (const QByteArray& bytes : {QByteArray(), encoded(clear, "bmp"), encoded(clear, "png").left(20)})
        EXPECT_TRUE(resizedForAvatar(bytes).isNull());
}

TEST(ImageResizer, ReadsThePixelsOfAPictureAndNoneOfItsTexts) {
    const auto peakMemory = [] {
        const QByteArray status = readFile("/proc/self/status");
        // The line reads "VmHWM:", blanks, a number and " kB". Skipping 6 characters drops the
        // label and chopping 3 drops the unit. The figure is the highest memory use so far and
        // does not fall when memory is freed, so a short peak during decoding shows too.
        const qsizetype at = status.indexOf("VmHWM:");
        return status.mid(at + 6, status.indexOf('\n', at) - at - 6).trimmed().chopped(3).toLongLong() * 1024;
    };
    // 300 kB that a reader which keeps the texts unpacks into 316 MB.
    const QByteArray hostile = HostilePictures::pngWithTexts({3, 2}, 40, QByteArray(7'900'000, 'a'));
    const qint64 before = peakMemory();
    const QImage image = decode(hostile);
    EXPECT_LT(peakMemory() - before, 64 << 20);
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_THAT(image.textKeys(), testing::IsEmpty());
    EXPECT_EQ(image.pixelColor(2, 1), QColor(Qt::black));
    EXPECT_EQ(resizedForAvatar(hostile).size(), QSize(3, 2));
}

TEST(ImageResizer, ShrinkingEndsAlsoWhenTheLimitIsOutOfReach) {
    QImage noise(200, 100, QImage::Format_RGB32);
    // Random pixels hardly compress, which keeps the PNG well above 20000 bytes, and the fixed
    // seed makes each run alike. Rows of 32-bit pixels have no padding, so 200 * 100 values fill
    // the image exactly.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), 200 * 100);
    const QByteArray png = encoded(noise, "png");
    EXPECT_EQ(shrinkToByteLimit(png), png);
    // The lower bound makes sure that the picture is not shrunk much further than the limit
    // demands.
    EXPECT_THAT(shrinkToByteLimit(png, 20000).size(), testing::AllOf(testing::Gt(10000), testing::Le(20000)));
    // No PNG fits into one byte, so shrinking has to give up: it stops at 10x5, a twentieth of
    // each side, and returns that.
    EXPECT_EQ(QImage::fromData(shrinkToByteLimit(png, 1), "png").size(), QSize(10, 5));
}

TEST(FileReader, GivesNothingForWhatIsNoFile) {
    const QTemporaryDir folder;
    writeFile(folder.filePath("a"), "Amp");
    EXPECT_EQ(PcbFileReader::getB64String(folder.filePath("a")), "QW1w");
    // Reading /dev/zero until its end would never finish, so a device has to be turned down like a
    // missing file or a folder.
    for (const QString& path : {folder.filePath("missing"), folder.path(), QString("/dev/zero"), QString()})
        EXPECT_FALSE(PcbFileReader::getBytes(path)) << path;
}

} // namespace
} // namespace lumetra::test
