#include "server/files/PictureCleaner.h"

#include "base/PcbLog.h"
#include "server/api/Reply.h"
#include "server/files/ChildLimits.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdlib>

namespace lumetra::server::PictureCleaner {

namespace {

constexpr auto CLEANER_LOGTAG = "PictureCleaner";
/// Within this an upload is answered; a progressive photo of 30 megapixels takes about half of it.
constexpr std::chrono::milliseconds READING_TIME{1500};
constexpr rlim_t CPU_SECONDS = 2;
constexpr rlim_t MEGABYTES = rlim_t(1) << 20;
/// What one megapixel may take: the decoded pixels, libjpeg's coefficients of a progressive file and the encoder's.
constexpr rlim_t MEGABYTES_PER_MEGAPIXEL = 16;
constexpr rlim_t BASE_MEGABYTES = 128;
constexpr int JPEG_QUALITY = 92;
/// A picture is written at each upload, and the application sends small ones: quick beats small.
constexpr int PNG_COMPRESSION_LEVEL = 1;

/// Everything that a reading holds, so that a failure deep in a decoder, which jumps straight back to `read`, frees it
/// all: no frame that the jump passes over holds anything that needs freeing.
struct Reader {
    explicit Reader(const Limits& limits) : limits(limits) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() {
        endPng();
        if (hasJpeg)
            jpeg_destroy_decompress(&jpeg);
    }

    [[noreturn]] void fail(Outcome why) {
        outcome = why;
        std::longjmp(failure, 1);
    }

    qint64 pixelsOf(qint64 width, qint64 height) {
        if (width * height > limits.pixels)
            fail(Outcome::TOO_MANY_PIXELS);
        return width * height;
    }

    /// Takes the read or write struct that libpng made for this reader, and gives it its information.
    void startPng(png_structp created, bool isWriter) {
        png = created;
        isPngWriter = isWriter;
        if (!png)
            fail(Outcome::FAILED);
        pngInfo = png_create_info_struct(png);
        if (!pngInfo)
            fail(Outcome::FAILED);
    }

    void endPng() {
        if (isPngWriter)
            png_destroy_write_struct(&png, &pngInfo);
        else if (png)
            png_destroy_read_struct(&png, &pngInfo, nullptr);
        png = nullptr;
        pngInfo = nullptr;
    }

    const Limits limits;
    std::jmp_buf failure{};
    Outcome outcome = Outcome::CLEAN;

    png_structp png = nullptr;
    png_infop pngInfo = nullptr;
    bool isPngWriter = false;
    qsizetype pngRead = 0;
    std::vector<png_bytep> rows;

    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr jpegErrors{};
    bool hasJpeg = false;
    /// The decoder's own count of what its scans cover, each counted by the pixels of each colour that it goes over.
    jpeg_progress_mgr progress{};
    qint64 jpegPixels = 0;
    QElapsedTimer timer;
    int scansSeen = 0;
    qint64 scanPixels = 0;

    QImage image;
    QByteArray file;
};

Reader& readerOf(png_structp png) {
    return *static_cast<Reader*>(png_get_error_ptr(png));
}

[[noreturn]] void failPng(png_structp png, png_const_charp) {
    readerOf(png).fail(Outcome::NOT_A_PICTURE);
}

void ignorePngWarning(png_structp, png_const_charp) {}

void readPng(png_structp png, png_bytep data, size_t size) {
    Reader& reader = readerOf(png);
    const QByteArray& bytes = *static_cast<const QByteArray*>(png_get_io_ptr(png));
    if (qsizetype(size) > bytes.size() - reader.pngRead)
        png_error(png, "the file ends early");
    std::memcpy(data, bytes.constData() + reader.pngRead, size);
    reader.pngRead += qsizetype(size);
}

/// libpng reads the chunks of the pixels alone and skips all others, text and profiles too, unread.
void decodePng(Reader& reader, const QByteArray& bytes) {
    reader.startPng(png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, failPng, ignorePngWarning), false);
    png_structp png = reader.png;
    png_infop info = reader.pngInfo;
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // A fuzzer's changes break the checksums first; past them, they reach the decoder.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#endif
    png_set_read_fn(png, const_cast<QByteArray*>(&bytes), readPng);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    reader.pixelsOf(width, height);

    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        reader.fail(Outcome::NOT_A_PICTURE);

    reader.image = QImage(int(width), int(height), QImage::Format_ARGB32);
    if (reader.image.isNull())
        reader.fail(Outcome::TOO_MANY_PIXELS);
    reader.rows.resize(height);
    for (png_uint_32 row = 0; row < height; ++row)
        reader.rows[row] = reader.image.scanLine(int(row));
    png_read_image(png, reader.rows.data());
    reader.endPng();
}

void appendPng(png_structp png, png_bytep data, size_t size) {
    readerOf(png).file.append(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// With one cheap filter for all rows, which takes a fraction of the time of choosing one for each.
void encodePng(Reader& reader) {
    reader.startPng(png_create_write_struct(PNG_LIBPNG_VER_STRING, &reader, failPng, ignorePngWarning), true);
    png_structp png = reader.png;
    const QImage& image = reader.image;
    png_set_write_fn(png, nullptr, appendPng, nullptr);
    const bool isOpaque = image.format() == QImage::Format_RGB32;
    png_set_IHDR(png, reader.pngInfo, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 isOpaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, PNG_COMPRESSION_LEVEL);
    png_write_info(png, reader.pngInfo);
    png_set_bgr(png);
    if (isOpaque)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int row = 0; row < image.height(); ++row)
        png_write_row(png, image.constScanLine(row));
    png_write_end(png, nullptr);
    reader.endPng();
}

Reader& readerOf(j_common_ptr common) {
    return *static_cast<Reader*>(common->client_data);
}

[[noreturn]] void failJpeg(j_common_ptr common) {
    readerOf(common).fail(Outcome::NOT_A_PICTURE);
}

/// libjpeg warns of damage that it goes past, such as data that ends early or is corrupt, and fills in grey what it
/// could not read. Such a picture is not what its sender sees, so it is refused as damaged.
void refuseJpegWarning(j_common_ptr common, int level) {
    if (level < 0)
        readerOf(common).fail(Outcome::NOT_A_PICTURE);
}

void ignoreJpegMessage(j_common_ptr) {}

void countScans(j_common_ptr common) {
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    Reader& reader = readerOf(common);
    if (info->input_scan_number > reader.scansSeen) {
        reader.scanPixels +=
            qint64(info->input_scan_number - reader.scansSeen) * info->comps_in_scan * reader.jpegPixels;
        reader.scansSeen = info->input_scan_number;
        if (reader.scanPixels > reader.limits.scanPixels)
            reader.fail(Outcome::TOO_MANY_SCANS);
    }
    if (reader.timer.hasExpired(READING_TIME.count()))
        reader.fail(Outcome::TOO_SLOW);
}

/// CMYK as Adobe writes it, inverted, or else as it is.
void cmykToRgb(QImage& image, bool isInverted) {
    for (int y = 0; y < image.height(); ++y) {
        auto* pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            const auto ink = [&](int at) { return isInverted ? pixel[at] : 255 - pixel[at]; };
            const int black = ink(3);
            reinterpret_cast<QRgb*>(pixel)[0] = qRgb(ink(0) * black / 255, ink(1) * black / 255, ink(2) * black / 255);
        }
    }
}

void decodeJpeg(Reader& reader, const QByteArray& bytes) {
    jpeg_decompress_struct& info = reader.jpeg;
    info.err = jpeg_std_error(&reader.jpegErrors);
    reader.jpegErrors.error_exit = failJpeg;
    reader.jpegErrors.emit_message = refuseJpegWarning;
    reader.jpegErrors.output_message = ignoreJpegMessage;
    jpeg_create_decompress(&info);
    reader.hasJpeg = true;
    info.client_data = &reader;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    reader.jpegPixels = reader.pixelsOf(info.image_width, info.image_height);
    // Beyond this libjpeg would need a file to spill to, and has none: it gives up.
    info.mem->max_memory_to_use = long(reader.jpegPixels * 8 + 64 * qint64(MEGABYTES));
    reader.progress.progress_monitor = countScans;
    reader.timer.start();
    info.progress = &reader.progress;

    const bool isCmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    const bool isGrey = info.num_components == 1;
    info.out_color_space = isCmyk ? JCS_CMYK : isGrey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    reader.image = QImage(int(info.output_width), int(info.output_height),
                          isGrey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (reader.image.isNull())
        reader.fail(Outcome::TOO_MANY_PIXELS);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reader.image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Reads on to the end, which tells of data that is cut short or that has more after the last row.
    jpeg_finish_decompress(&info);
    if (isCmyk)
        cmykToRgb(reader.image, info.saw_Adobe_marker);
}

/// A photo that the camera held sideways comes out upright, since the note that says so is not kept.
QImage upright(QImage image, QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QImageIOHandler::Transformations turn = reader.transformation();
    image = std::move(image).mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                                      turn.testFlag(QImageIOHandler::TransformationFlip));
    return turn.testFlag(QImageIOHandler::TransformationRotate90) ? image.transformed(QTransform().rotate(90)) : image;
}

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(pixels, pixels + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}

void encodeJpeg(Reader& reader, const QByteArray& bytes) {
    reader.image = upright(std::move(reader.image), bytes);
    QBuffer buffer(&reader.file);
    if (!reader.image.save(&buffer, "jpeg", JPEG_QUALITY))
        reader.file.clear();
}

/// Everything here either cannot fail, or fails through `reader.fail`, which jumps back to `read`. A new image has
/// none of the text, profile or resolution that a decoder may have kept.
void readInto(Reader& reader, const QByteArray& bytes, bool isPng) {
    if (!isPng) {
        decodeJpeg(reader, bytes);
        encodeJpeg(reader, bytes);
        return;
    }
    decodePng(reader, bytes);
    if (isOpaque(reader.image))
        reader.image.reinterpretAsFormat(QImage::Format_RGB32);
    encodePng(reader);
}

} // namespace

QByteArray formatOf(const QByteArray& content) {
    if (content.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    return content.startsWith("\xff\xd8\xff") ? "jpeg" : QByteArray();
}

Reading read(const QByteArray& bytes, const QByteArray& format, const Limits& limits) {
    if (format.isEmpty() || formatOf(bytes) != format)
        return {Outcome::NOT_A_PICTURE, {}};
    // Held by a pointer, which the jump back leaves as it was: only what the pointer points to changes.
    const auto reader = std::make_unique<Reader>(limits);
    if (setjmp(reader->failure) != 0)
        return {reader->outcome, {}};
    readInto(*reader, bytes, format == "png");
    if (reader->file.isEmpty())
        return {Outcome::FAILED, {}};
    return {Outcome::CLEAN, std::move(reader->file)};
}

Picture clean(const QByteArray& content, const ServerSettings& settings) {
    const QByteArray format = formatOf(content);
    if (format.isEmpty())
        throw Refusal(Errors::GENERAL_BAD_OR_MALLFORMED_INPUT, "The picture is neither PNG nor JPEG.");

    QProcess process;
    const rlim_t megabytes = BASE_MEGABYTES + MEGABYTES_PER_MEGAPIXEL * rlim_t(settings.maxPictureMegapixels);
    process.setChildProcessModifier(
        [megabytes] { confineChild({.memoryBytes = megabytes * MEGABYTES, .processorSeconds = CPU_SECONDS}); });
    // This very program, also when its file has been replaced by an update.
    process.start("/proc/self/exe", {OPTION, format, QString::number(settings.maxPictureMegapixels),
                                     QString::number(settings.maxPictureScanMegapixels)});
    if (!process.waitForStarted())
        throw std::runtime_error("the picture reader did not start: " + process.errorString().toStdString());
    process.write(content);
    process.closeWriteChannel();

    const QDeadlineTimer deadline(READING_TIME);
    QByteArray clean;
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
        clean += process.readAllStandardOutput();
        if (deadline.hasExpired() && process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    clean += process.readAllStandardOutput();

    const auto outcome = Outcome(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1);
    switch (outcome) {
    case Outcome::CLEAN:
        if (!clean.isEmpty())
            return {clean, format};
        break;
    case Outcome::NOT_A_PICTURE:
        throw Refusal(Errors::GENERAL_BAD_OR_MALLFORMED_INPUT, "The picture is damaged.");
    case Outcome::TOO_MANY_PIXELS:
        throw Refusal(Errors::TOO_BIG_IMAGE);
    case Outcome::TOO_MANY_SCANS:
        throw Refusal(Errors::TOO_BIG_IMAGE, "The picture is stored in too many passes.");
    default:
        break;
    }
    PcbLog::w(CLEANER_LOGTAG, "a picture was refused: {0}",
              QString::fromUtf8(process.readAllStandardError().left(300)).simplified());
    throw Refusal(Errors::TOO_BIG_IMAGE, "The picture takes too much time or memory to read.");
}

void run(const QStringList& programArguments) {
    const Limits limits{programArguments.value(3).toLongLong() * 1'000'000,
                        programArguments.value(4).toLongLong() * 1'000'000};
    QFile input;
    QFile output;
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly))
        std::_Exit(int(Outcome::FAILED));
    const Reading reading = read(input.readAll(), programArguments.value(2).toLatin1(), limits);
    if (reading.outcome != Outcome::CLEAN)
        std::_Exit(int(reading.outcome));
    const bool written = output.write(reading.content) == reading.content.size() && output.flush();
    std::_Exit(int(written ? Outcome::CLEAN : Outcome::FAILED));
}

} // namespace lumetra::server::PictureCleaner
