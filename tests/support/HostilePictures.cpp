#include "support/HostilePictures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

// libjpeg's header needs FILE.
#include <jpeglib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace lumetra::test::HostilePictures {

namespace {

QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    const QByteArray checked = type + data;
    quint32 crc = ~0U;
    for (const char byte : checked) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1)));
    }
    QByteArray length(4, 0);
    QByteArray sum(4, 0);
    qToBigEndian(quint32(data.size()), length.data());
    qToBigEndian(~crc, sum.data());
    return length + checked + sum;
}

} // namespace

QByteArray jpegOf(QSize size, const std::vector<JSAMPLE>& colour, J_COLOR_SPACE stored,
                  const std::vector<jpeg_scan_info>& scans) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = int(colour.size());
    info.in_color_space = colour.size() == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    if (!scans.empty()) {
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(size.width()) * colour.size());
    for (size_t at = 0; at < row.size(); ++at)
        row[at] = colour[at % colour.size()];
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray jpeg(reinterpret_cast<const char*>(buffer), qsizetype(length));
    std::free(buffer);
    return jpeg;
}

std::pair<QByteArray, QByteArray> progressiveJpegAndScan(QSize size) {
    // The colours first, then all the details of each colour in one scan each. Such a scan sets its coefficients
    // whole, so that it may come again and again as it is.
    const QByteArray jpeg =
        jpegOf(size, {90, 160, 128}, JCS_YCbCr,
               {{3, {0, 1, 2}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}, {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}});
    const qsizetype lastScan = jpeg.lastIndexOf("\xff\xda");
    return {jpeg.chopped(2), jpeg.mid(lastScan, jpeg.size() - 2 - lastScan)};
}

QByteArray hiddenScansJpeg(QSize size, int repeats) {
    constexpr qsizetype HIDDEN_BYTES = 0xffff - 2;
    const auto [jpeg, scan] = progressiveJpegAndScan(size);
    // A decoder takes the length after the marker, and the bytes that fill the rest of it, as the fill that may come
    // before any marker; it finds nothing amiss.
    QByteArray hidden;
    const auto hide = [&](const QByteArray& scans) {
        hidden += "\xff\x01\xff\xff" + QByteArray(HIDDEN_BYTES - scans.size(), '\xff') + scans;
    };
    QByteArray scans;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        if (scans.size() + scan.size() > HIDDEN_BYTES)
            hide(std::exchange(scans, {}));
        scans += scan;
    }
    hide(scans);
    return jpeg + hidden + "\xff\xd9";
}

QByteArray pngWithTexts(QSize size, int chunks, const QByteArray& text) {
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QBuffer file;
    image.save(&file, "png");
    const QByteArray png = file.data();
    const QByteArray chunk = pngChunk("zTXt", QByteArray("Comment\0\0", 9) + qCompress(text, 9).mid(4));
    constexpr qsizetype HEADER_END = 8 + 25;
    return png.left(HEADER_END) + chunk.repeated(chunks) + png.mid(HEADER_END);
}

QByteArray slowPng(QSize size) {
    constexpr int BYTES_PER_PIXEL = 8;
    // The seven passes of the interlacing: where each starts, and its steps across and down.
    constexpr std::array<int, 7> FIRST_X{0, 4, 0, 2, 0, 1, 0};
    constexpr std::array<int, 7> FIRST_Y{0, 0, 4, 0, 2, 0, 1};
    constexpr std::array<int, 7> STEP_X{8, 8, 4, 4, 2, 2, 1};
    constexpr std::array<int, 7> STEP_Y{8, 8, 8, 4, 4, 2, 2};
    qsizetype rawBytes = 0;
    for (size_t pass = 0; pass < FIRST_X.size(); ++pass) {
        const qsizetype width = (size.width() - FIRST_X[pass] + STEP_X[pass] - 1) / STEP_X[pass];
        const qsizetype height = (size.height() - FIRST_Y[pass] + STEP_Y[pass] - 1) / STEP_Y[pass];
        if (width > 0 && height > 0)
            rawBytes += height * (1 + width * BYTES_PER_PIXEL);
    }
    // Each line's filter byte is 0 too, so the whole of the pixel data is zeros.
    QByteArray header(13, 0);
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    header[8] = 16;
    header[9] = 6;
    header[12] = 1;
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) +
           pngChunk("IDAT", qCompress(QByteArray(rawBytes, 0), 9).mid(4)) + pngChunk("IEND", {});
}

} // namespace lumetra::test::HostilePictures
