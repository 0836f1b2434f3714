#include "server/files/PictureCleaner.h"

#include "base/PcbLog.h"
#include "server/api/Reply.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>

#include <jpeglib.h>
#include <png.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <csignal>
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

/// How the process ends. Anything else, such as being killed at a limit, means that the picture costs too much.
enum Exit { CLEAN = 0, NOT_A_PICTURE = 20, TOO_MANY_PIXELS, TOO_MANY_SCANS, TOO_SLOW };

struct Limits {
    qint64 pixels;
    qint64 scanPixels;
    qint64 pixelsOf(qint64 width, qint64 height) const {
        if (width * height > pixels)
            std::_Exit(TOO_MANY_PIXELS);
        return width * height;
    }
};

/// The process is thrown away, so a decoder's failure simply ends it.
[[noreturn]] void failPng(png_structp, png_const_charp) {
    std::_Exit(NOT_A_PICTURE);
}

void ignorePngWarning(png_structp, png_const_charp) {}

struct PngInput {
    const QByteArray& bytes;
    qsizetype at = 0;
};

void readPng(png_structp png, png_bytep data, size_t size) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (qsizetype(size) > input->bytes.size() - input->at)
        png_error(png, "the file ends early");
    std::memcpy(data, input->bytes.constData() + input->at, size);
    input->at += qsizetype(size);
}

/// libpng reads the chunks of the pixels alone and skips all others, text and profiles too, unread.
QImage decodePng(const QByteArray& bytes, const Limits& limits) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePngWarning);
    png_infop info = png_create_info_struct(png);
    if (!png || !info)
        std::_Exit(NOT_A_PICTURE);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    PngInput input{bytes};
    png_set_read_fn(png, &input, readPng);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    limits.pixelsOf(width, height);

    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        std::_Exit(NOT_A_PICTURE);

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        std::_Exit(TOO_MANY_PIXELS);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 row = 0; row < height; ++row)
        rows[row] = image.scanLine(int(row));
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

void appendPng(png_structp png, png_bytep data, size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// With one cheap filter for all rows, which takes a fraction of the time of choosing one for each.
QByteArray encodePng(const QImage& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePngWarning);
    png_infop info = png_create_info_struct(png);
    if (!png || !info)
        std::_Exit(EXIT_FAILURE);
    QByteArray file;
    png_set_write_fn(png, &file, appendPng, nullptr);
    const bool isOpaque = image.format() == QImage::Format_RGB32;
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 isOpaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, PNG_COMPRESSION_LEVEL);
    png_write_info(png, info);
    png_set_bgr(png);
    if (isOpaque)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int row = 0; row < image.height(); ++row)
        png_write_row(png, image.constScanLine(row));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

[[noreturn]] void failJpeg(j_common_ptr) {
    std::_Exit(NOT_A_PICTURE);
}

void ignoreJpegMessage(j_common_ptr) {}

/// The decoder's own count of what its scans cover, each counted by the pixels of each colour that it goes over.
struct ScanCount {
    jpeg_progress_mgr manager{};
    const Limits& limits;
    qint64 pixels;
    QElapsedTimer timer;
    int scansSeen = 0;
    qint64 scanPixels = 0;
};

void countScans(j_common_ptr common) {
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto* count = reinterpret_cast<ScanCount*>(info->progress);
    if (info->input_scan_number > count->scansSeen) {
        count->scanPixels += qint64(info->input_scan_number - count->scansSeen) * info->comps_in_scan * count->pixels;
        count->scansSeen = info->input_scan_number;
        if (count->scanPixels > count->limits.scanPixels)
            std::_Exit(TOO_MANY_SCANS);
    }
    if (count->timer.hasExpired(READING_TIME.count()))
        std::_Exit(TOO_SLOW);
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

QImage decodeJpeg(const QByteArray& bytes, const Limits& limits) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = failJpeg;
    errors.output_message = ignoreJpegMessage;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    const qint64 pixels = limits.pixelsOf(info.image_width, info.image_height);
    // Beyond this libjpeg would need a file to spill to, and has none: it gives up.
    info.mem->max_memory_to_use = long(pixels * 8 + 64 * qint64(MEGABYTES));
    ScanCount count{.limits = limits, .pixels = pixels};
    count.manager.progress_monitor = countScans;
    count.timer.start();
    info.progress = &count.manager;

    const bool isCmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    const bool isGrey = info.num_components == 1;
    info.out_color_space = isCmyk ? JCS_CMYK : isGrey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    QImage image(int(info.output_width), int(info.output_height),
                 isGrey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        std::_Exit(TOO_MANY_PIXELS);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    if (isCmyk)
        cmykToRgb(image, info.saw_Adobe_marker);
    jpeg_destroy_decompress(&info);
    return image;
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

QByteArray formatOf(const QByteArray& content) {
    if (content.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    return content.startsWith("\xff\xd8\xff") ? "jpeg" : QByteArray();
}

/// After a fork: what is set here holds for the child alone.
void confine(rlim_t megabytes) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    constexpr rlimit cpu{CPU_SECONDS, CPU_SECONDS};
    setrlimit(RLIMIT_CPU, &cpu);
#ifndef __SANITIZE_ADDRESS__
    const rlimit memory{megabytes * MEGABYTES, megabytes * MEGABYTES};
    setrlimit(RLIMIT_DATA, &memory);
#else
    (void)megabytes;
#endif
}

} // namespace

Picture clean(const QByteArray& content, const ServerSettings& settings) {
    const QByteArray format = formatOf(content);
    if (format.isEmpty())
        throw Refusal(Errors::GENERAL_BAD_OR_MALLFORMED_INPUT, "The picture is neither PNG nor JPEG.");

    QProcess process;
    const rlim_t megabytes = BASE_MEGABYTES + MEGABYTES_PER_MEGAPIXEL * rlim_t(settings.maxPictureMegapixels);
    process.setChildProcessModifier([megabytes] { confine(megabytes); });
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

    const int exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    switch (exit) {
    case CLEAN:
        if (!clean.isEmpty())
            return {clean, format};
        break;
    case NOT_A_PICTURE:
        throw Refusal(Errors::GENERAL_BAD_OR_MALLFORMED_INPUT, "The picture is damaged.");
    case TOO_MANY_PIXELS:
        throw Refusal(Errors::TOO_BIG_IMAGE);
    case TOO_MANY_SCANS:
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
        std::_Exit(EXIT_FAILURE);
    const QByteArray bytes = input.readAll();
    const bool isPng = programArguments.value(2) == "png";
    if (formatOf(bytes) != programArguments.value(2).toLatin1())
        std::_Exit(NOT_A_PICTURE);

    // A new image has none of the text, profile or resolution that a decoder may have kept.
    QImage image = isPng ? decodePng(bytes, limits) : upright(decodeJpeg(bytes, limits), bytes);
    if (isPng && isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    QByteArray file;
    if (isPng) {
        file = encodePng(image);
    } else {
        QBuffer buffer(&file);
        if (!image.save(&buffer, "jpeg", JPEG_QUALITY))
            std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(output.write(file) == file.size() && output.flush() ? CLEAN : EXIT_FAILURE);
}

} // namespace lumetra::server::PictureCleaner
