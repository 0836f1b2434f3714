// Writes the seeds of the fuzz targets into the folder that it is given, one sub-folder a target, with the project's
// own writers: elements as they are stored, snippets as they are pushed and replies as the server sends them. Pictures
// are written by Qt and libpng, of each kind that a reader takes apart differently, and a few damaged.

#include "base/JsonText.h"
#include "model/ModelServices.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/elements/Pad.h"
#include "model/elements/SMDPad.h"
#include "model/elements/SettingsElement.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "model/json/ElementRegistry.h"
#include "model/json/PcbSerializer.h"
#include "model/snippet/GroupSnippetBuilder.h"
#include "model/snippet/SnippetGenerator.h"
#include "protocol/BasePcbResponse.h"
#include "protocol/ProjectMeta.h"
#include "protocol/RecordJson.h"
#include "protocol/SnippetRecord.h"
#include "protocol/SyncRecords.h"
#include "support/HostilePictures.h"
#include "support/PlainShapes.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>

// libjpeg's header needs FILE.
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>

namespace lumetra {
namespace {

// Creates missing parent folders and replaces a file of the same name. A short write counts as a
// failure just like a file that cannot be opened. Nothing in main catches the exception, so the
// run ends instead of leaving a seed out unnoticed.
void write(const QString& folder, const QString& name, const QByteArray& content) {
    QDir().mkpath(folder);
    QFile file(folder + '/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

// Uses the same JsonText whose parser the fuzz targets read with.
QByteArray textOf(const json::value& value) {
    return QByteArray::fromStdString(JsonText::print(value));
}

// The order is part of the contract, as other writers pick elements by index: the settings are at
// 0, the part at 1, the text at 6 and the first plain shape at 7. Insert new elements at the end,
// or adjust those indexes.
ElementList oneOfEachKind() {
    const PCBLayer layer = PCBLayer::COPPER_TOP_0;
    auto pad = Pad::createFromPrototype();
    pad->position = {1.27f, -2};
    auto smd = SMDPad::createFromPrototype();
    smd->position = {4, 1};
    // These two pads exist in the list only inside the part. Pads that stand alone are added
    // separately, so that their states are also written on their own.
    auto part = std::make_shared<ElementGroup>(ElementList{pad, smd});
    part->schPosition = {10, 10};
    auto loosePad = Pad::createFromPrototype();
    loosePad->position = {20, 5};
    ElementList all{std::make_shared<SettingsElement>(2, 100, 60, 0.5f),
                    part,
                    loosePad,
                    SMDPad::createFromPrototype(),
                    std::make_shared<Junction>(MetricCoord{30, 20}, Pin(0, "", {}, 0, 0, 0)),
                    std::make_shared<Track>(CoordList{{1, 1}, {5, 1}, {5, 4}}, 0.3f, PCBLayer::COPPER_BOTTOM_0),
                    std::make_shared<Text>(MetricCoord{1, 2}, 45, 3, "R1 \"5\"", true, layer)};
    // Appended last, so the shapes start at index 7. The snippet seeds need at least one of them.
    std::ranges::move(test::plainShapes(layer), std::back_inserter(all));
    return all;
}

void writeElementSeeds(const QString& folder, const ElementList& elements) {
    json::array all;
    for (const ElementPtr& element : elements) {
        const json::object state = PcbSerializer::serialize(*element);
        const QString className = QString::fromLatin1(ElementRegistry::classNameOf(element->kind()));
        // Only what follows the last dot of the class name is used, so a name such as a.b.Track
        // would give Track.json. Two elements of one kind would share a file and the later one
        // would replace the earlier, while the array below keeps both.
        write(folder, className.section('.', -1) + ".json", textOf(state));
        all.push_back(state);
    }
    // The array form, which the element target takes apart and reads state by state.
    write(folder, "all.json", textOf(all));
}

void writeSnippetSeeds(const QString& folder, const ElementList& elements) {
    using namespace SnippetGenerator;
    // The states before the move. They serve as the new side of the creation and as the old side
    // of the move.
    std::vector<json::object> states;
    for (const ElementPtr& element : elements)
        states.push_back(PcbSerializer::serialize(*element));
    // Nothing before and everything after makes a creation. The deletion further down is the
    // reverse, with the moved states before and nothing after.
    const QString created = transcodeSnippet(generateSnippet({}, states, ActionType::CREATE));

    // A move of every element, then a group of two and its undoing, then a deletion.
    std::vector<json::object> moved;
    for (const ElementPtr& element : elements) {
        // The copy is moved rather than the element, since the group below and the reply seeds
        // still use the original list.
        const ElementPtr copy = element->clone();
        // The part and the settings stay where they are but are still added to the list, so both
        // lists hold the same elements in the same order and some of them are unchanged.
        if (element->kind() != ElementKind::ElementGroup && element->kind() != ElementKind::SettingsElement)
            copy->moveWithOffset({2.5f, -1});
        moved.push_back(PcbSerializer::serialize(*copy));
    }
    const QString changed = transcodeSnippet(generateSnippet(states, moved, ActionType::COMMON));
    // Takes the text and the first plain shape by index, without a bounds check. The same group
    // object serves both snippets, so the undoing refers to the group that was made.
    const auto group = std::make_shared<ElementGroup>(ElementList{elements[6], elements[7]});
    const QString grouped = transcodeSnippet({GroupSnippetBuilder::buildGroupSnippet({group.get()})});
    const QString ungrouped = transcodeSnippet({GroupSnippetBuilder::buildUngroupSnippet({group.get()})});
    const QString deleted = transcodeSnippet(generateSnippet(moved, {}, ActionType::DELETE));

    write(folder, "created", created.toUtf8());
    // The snippets are joined in the order in which the changes happen, with one line break
    // between each two. The other file holds the creation alone.
    write(folder, "history", QStringList{created, changed, grouped, ungrouped, deleted}.join('\n').toUtf8());
}

void writeReplySeeds(const QString& folder, const ElementList& elements) {
    ProjectMeta project;
    project.uuid = "4a3c";
    project.name = "Amplifier";
    project.created = "2026-03-01 10:00:00";
    SnippetRecord snippet{.snippet = R"({"objects":null})", .uuid = "e1", .head = true};
    write(folder, "project", BasePcbResponse::success(toJson(project)).serialize());
    write(folder, "snippets", BasePcbResponse::success(toJson(std::vector{snippet, snippet})).serialize());
    // A page as the server sends it: real snippet texts, which are full of escapes, and the author with each.
    const PcbUser author{.id = 3, .uuid = "u-1", .name = "Ada", .email = "ada@example.org"};
    std::vector<SnippetRecord> page;
    for (size_t index = 0; index < 2; ++index) {
        using namespace SnippetGenerator;
        // Starting from an empty state, each partial creates a whole element: the settings first,
        // then the part with its two pads.
        const QString text = transcodeSnippet({generatePartial({}, PcbSerializer::serialize(*elements.at(index)))});
        // The size is taken before the record is added, so the times are 1772359200000 and
        // 1772359200001 and the two records differ in more than their text.
        page.push_back({.snippet = text, .createdMillis = 1772359200000 + std::ssize(page), .user = author});
    }
    // Only the last record gets a pair, so one page shows a record with another nested in it and a
    // record without.
    page.back().undoPair = std::make_shared<SnippetRecord>(SnippetRecord{.uuid = "e1"});
    write(folder, "page", BasePcbResponse::success(toJson(page)).serialize());
    write(folder, "pages",
          BasePcbResponse::success(toJson(SnippetPageInfo{2, true, {{"e1", "e2"}, {"e3"}}})).serialize());
    // The data is left empty and the error carries a message for a single field, so the reader
    // meets an error with all its parts and no record to convert.
    write(folder, "error", BasePcbResponse{{}, BasePcbError{12, "Not allowed.", {{"name", "too long"}}}}.serialize());
}

void writeRequestSeeds(const QString& folder) {
    // The session is the second cookie, so the lookup that the request target makes has to get
    // past another one first.
    write(folder, "get", "GET /api/projects?uuid=4a3c&page=2 HTTP/1.1\r\nHost: a\r\nCookie: x=1; session=abc\r\n\r\n");
    write(folder, "post",
          "POST /api/snippet HTTP/1.1\r\nHost: a\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 27\r\n\r\nname=R%C3%B6hre&value=a+b%26");
    // The chunks of 5 and 3 bytes join to a=1&b=22, which splits the second field between its name
    // and its value. The chunk of size 0 ends the body, and what follows is a second request on
    // the same connection.
    write(folder, "chunked",
          "POST /api/x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\nExpect: 100-continue\r\n\r\n"
          "5\r\na=1&b\r\n3\r\n=22\r\n0\r\n\r\nGET /b HTTP/1.1\r\nConnection: close\r\n\r\n");
    // Not a request but a bare form, since the target also decodes its input as one. Here b
    // decodes to AB, and then come an empty field, a name without an equals sign and a value
    // without a name.
    write(folder, "form", "a=1&b=%41%42&&c&=d");
}

// The names tie the pieces together: the device refers to package P, and its connects join pin A
// to pad 1 and pin B to pad 2. Renaming one of these means renaming its references. The string
// pieces are joined with nothing between them, so a piece that ends between two attributes needs
// its trailing space.
void writeLibrarySeeds(const QString& folder) {
    write(folder, "small.lbr",
          R"(<eagle><drawing><library><packages><package name="P"><pad name="1" x="0" y="0" drill="1"/>)"
          R"(<smd name="2" x="2.54" y="0" dx="1" dy="2" rot="R90"/><wire x1="0" y1="1" x2="2" y2="1" width="0.2" )"
          R"(layer="21" curve="90"/><circle x="1" y="1" radius="0.5" width="0.1" layer="21"/>)"
          R"(<text x="0" y="2" size="1" layer="25">&gt;NAME</text></package></packages><symbols><symbol name="S">)"
          R"(<pin name="A" x="-5" y="0" length="short"/><pin name="B" x="5" y="0" rot="R180"/>)"
          R"(<wire x1="-2" y1="1" x2="2" y2="1" width="0.25"/></symbol></symbols><devicesets><deviceset name="D">)"
          R"(<devices><device name="" package="P"><connects><connect gate="G" pin="A" pad="1"/>)"
          R"(<connect gate="G" pin="B" pad="2"/></connects><technologies><technology name="">)"
          R"(<attribute name="MP" value="X1"/></technology></technologies></device></devices></deviceset>)"
          R"(</devicesets></library></drawing></eagle>)");
}

/// Colours that change over the picture, some of them not quite opaque, so that every filter and scan has work.
QImage gradient(QSize size, QImage::Format format) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        // In a picture of 40 by 24, red runs from 0 to 248 and alpha from 255 down to 216. Blue
        // wraps around: the last pixel has 39 * 23 = 897, which leaves 129. Alpha stays in range
        // up to a width of 256.
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 255 / size.width(), y * 255 / size.height(), (x * y) & 255, 255 - x));
    }
    // Drawn with alpha first and converted afterwards, so one drawing serves every format, and
    // those without alpha or colour drop it here.
    return image.convertToFormat(format);
}

QByteArray fileOf(const QImage& image, const char* format, bool isProgressive = false) {
    QBuffer file;
    // The writer opens the buffer itself, as it does with any device that is not open yet.
    QImageWriter writer(&file, format);
    // Matters for JPEG only; the PNG writer has no progressive form and ignores it.
    writer.setProgressiveScanWrite(isProgressive);
    if (!writer.write(image))
        throw std::runtime_error("cannot write a picture: " + writer.errorString().toStdString());
    return file.data();
}

// Called by libpng for each piece of output. The pointer it gets back is the byte array registered
// in png_set_write_fn, which must live until the writing has ended.
void appendPng(png_structp png, png_bytep data, size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// Qt writes no interlaced PNG: 16 bits of each of red, green and blue, in seven passes.
QByteArray interlacedPng(QSize size) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    QByteArray file;
    png_set_write_fn(png, &file, appendPng, nullptr);
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 16, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const QImage image = gradient(size, QImage::Format_RGBX64);
    // One vector for each row, all created up front, so the outer vector never grows. Each row
    // ends up with three values a pixel, which is 120 for a width of 40.
    std::vector<std::vector<png_uint_16>> rows(size_t(size.height()));
    std::vector<png_bytep> pointers;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgba64 pixel = image.pixelColor(x, y).rgba64();
            // PNG stores the high byte of a 16-bit value first, while a little-endian machine
            // keeps the low byte first. Swapping turns 0x1234 into 0x3412, which such a machine
            // lays out in memory as 12 34.
            for (const quint16 channel : {pixel.red(), pixel.green(), pixel.blue()})
                rows[size_t(y)].push_back(png_uint_16((channel >> 8) | (channel << 8)));
        }
        // The address is taken only once the row is full, as adding values may move the row's
        // memory.
        pointers.push_back(reinterpret_cast<png_bytep>(rows[size_t(y)].data()));
    }
    // Takes all rows at once, because interlacing goes over the picture in several passes. Every
    // row must therefore stay in memory until this call returns.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// A photo, and one with a note that the camera was turned, which the reader turns upright.
void writePictureSeeds(const QString& folder) {
    const QSize size(40, 24);
    // The same gradient in several pixel formats, so that the files differ in how the pixels are
    // stored and hardly in what they show.
    write(folder, "rgba.png", fileOf(gradient(size, QImage::Format_ARGB32), "png"));
    write(folder, "opaque.png", fileOf(gradient(size, QImage::Format_RGB32), "png"));
    write(folder, "16-bit.png", fileOf(gradient(size, QImage::Format_RGBA64), "png"));
    write(folder, "palette.png", fileOf(gradient(size, QImage::Format_Indexed8), "png"));
    write(folder, "grey.png", fileOf(gradient(size, QImage::Format_Grayscale8), "png"));
    write(folder, "interlaced.png", interlacedPng(size));

    // Kept in a variable, as the turned picture and the damaged JPEGs below are made from these
    // bytes.
    const QByteArray baseline = fileOf(gradient(size, QImage::Format_RGB32), "jpeg");
    write(folder, "baseline.jpg", baseline);
    write(folder, "progressive.jpg", fileOf(gradient(size, QImage::Format_RGB32), "jpeg", true));
    write(folder, "grey.jpg", fileOf(gradient(size, QImage::Format_Grayscale8), "jpeg"));
    // Qt writes no JPEG of inks: four of them, as they are or as brightness and colour, with the marker by which the
    // reader knows that they are stored inverted.
    write(folder, "cmyk.jpg", test::HostilePictures::jpegOf(size, {20, 140, 200, 30}, JCS_CMYK));
    write(folder, "ycck.jpg", test::HostilePictures::jpegOf(size, {20, 140, 200, 30}, JCS_YCCK));
    write(folder, "repeated-scan.jpg", test::HostilePictures::hiddenScansJpeg(size, 3));
    // The length is given because the bytes contain zeros, and without it the array would end at
    // the first one. It has to be changed together with the bytes.
    const QByteArray tiff("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    // The length of a JPEG segment counts its own two bytes but not the marker: 6 + 26 + 2 = 34.
    // It is written with the high byte first, so as 0 and 34.
    const auto length = quint16(exif.size() + 2);
    // The segment goes in right behind the two bytes that start every JPEG and before all the
    // rest, which stays as it was.
    write(folder, "turned.jpg",
          baseline.left(2) + "\xff\xe1" + char(length >> 8) + char(length & 0xff) + exif + baseline.mid(2));

    const QByteArray png = fileOf(gradient(size, QImage::Format_RGB32), "png");
    // Half of the bytes, so the reader runs out of data in the middle of a file that began
    // properly.
    write(folder, "cut.png", png.left(png.size() / 2));
    write(folder, "cut.jpg", baseline.left(baseline.size() / 2));
    // Finds where the scan starts. Halfway from there to the end lies within the compressed data:
    // a scan at 600 in a file of 900 bytes would give 750. Two bytes are overwritten there in a
    // copy, so the length stays the same and only the pixel data is disturbed.
    const qsizetype scan = baseline.indexOf("\xff\xda");
    write(folder, "stray-marker.jpg", QByteArray(baseline).replace((scan + baseline.size()) / 2, 2, "\xff\xd3"));
}

} // namespace
} // namespace lumetra

int main(int argc, char** argv) {
    using namespace lumetra;
    // Exactly one argument is taken. Nothing has been created or written when this returns.
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // Not mentioned again, but constructed before the first element and destroyed after the last,
    // as the fuzz targets also keep one while they work with elements.
    ModelServices services;
    // Three writers share this one list, so none of them may change its elements or their order.
    const ElementList elements = oneOfEachKind();
    writeElementSeeds(root + "/element_json", elements);
    writeSnippetSeeds(root + "/snippet", elements);
    writeReplySeeds(root + "/reply_envelope", elements);
    writeRequestSeeds(root + "/http_request");
    writeLibrarySeeds(root + "/library_import");
    writePictureSeeds(root + "/picture");
    return 0;
}
