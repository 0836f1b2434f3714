#include "FuzzInput.h"
#include "server/files/PictureCleaner.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

// The bytes as an uploaded picture, read as the server's reading process reads it: as PNG or JPEG by its first bytes,
// within the limits that the decoders count. The server's pictures are 30 megapixels at most, and its JPEGs' scans
// 20 times that; here a tenth of each, as a larger picture only takes longer to read. What is written anew is a
// picture of the same size that reads again.

namespace {

QSize sizeOf(const QByteArray& picture) {
    QBuffer buffer;
    buffer.setData(picture);
    return QImageReader(&buffer).size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // As in the reading process, whose Qt finds its picture plugins through the application.
    static const QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumetra::server::PictureCleaner;
    constexpr Limits LIMITS{.pixels = 3'000'000, .scanPixels = 60'000'000};
    const QByteArray bytes = lumetra::FuzzInput::bytes(data, size).toByteArray();
    const QByteArray format = formatOf(bytes);
    const Reading reading = read(bytes, format, LIMITS);
    if (reading.outcome != Outcome::CLEAN)
        return 0;
    LUMETRA_FUZZ_REQUIRE(formatOf(reading.content) == format);
    const Reading again = read(reading.content, format, LIMITS);
    LUMETRA_FUZZ_REQUIRE(again.outcome == Outcome::CLEAN);
    LUMETRA_FUZZ_REQUIRE(sizeOf(again.content) == sizeOf(reading.content));
    return 0;
}
