/*
 * Turns Gerber, SVG and image input into one black-and-white grid of 10 pixels per millimetre, so
 * that drawings from different programs can be compared. The Gerber path runs gerbv in a temporary
 * folder, the SVG path renders through librsvg and cairo, and both end in ofImage, which scales to
 * the grid and decides for each pixel whether it is ink. The comparisons then walk that mask, in
 * which 255 is ink and 0 is ground, with row 0 at the top while millimetre coordinates count
 * upwards.
 */
#include "support/Picture.h"

#include "base/ZipUtility.h"
#include "support/Paths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <librsvg/rsvg.h>

namespace lumetra::test {
namespace {

constexpr double MM_PER_INCH = 25.4;
// 10 pixels per mm times 25.4 mm per inch gives 254 dpi, so that both renderers draw at the grid's
// scale.
constexpr double DPI = Picture::PIXELS_PER_MM * MM_PER_INCH;
constexpr int GERBV_TIMEOUT_MS = 120'000;

QSize pixelsOf(MetricCoord size) {
    return {qRound(size.x * Picture::PIXELS_PER_MM), qRound(size.y * Picture::PIXELS_PER_MM)};
}

int squaredDistance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

} // namespace

Picture Picture::ofGerber(const QByteArray& file, MetricCoord size) {
    const QTemporaryDir folder;
    writeFile(folder.filePath("file.gbr"), file);
    const QSize pixels = pixelsOf(size);

    QProcess gerbv;
    gerbv.setWorkingDirectory(folder.path());
    // Warnings on gerbv's error stream join its output, where the check for empty output below
    // finds them.
    gerbv.setProcessChannelMode(QProcess::MergedChannels);
    gerbv.start("gerbv", {"--export=png", "--output=file.png", "--antialias", "--border=0", "--origin=0x0",
                          "--background=#FFFFFF", "--foreground=#000000FF", QString("--dpi=%1").arg(DPI),
                          QString("--window=%1x%2").arg(pixels.width()).arg(pixels.height()), "file.gbr"});
    EXPECT_TRUE(gerbv.waitForFinished(GERBV_TIMEOUT_MS)) << "gerbv: " << gerbv.errorString();
    EXPECT_EQ(gerbv.exitCode(), 0);
    EXPECT_EQ(gerbv.readAll(), "") << "gerbv complains about the file that begins:\n" << file.left(1000).toStdString();
    return ofImage(QImage(folder.filePath("file.png")), size);
}

std::map<QString, Picture> Picture::ofExportedGerber(const QString& dataDir, MetricCoord size) {
    const QDir archives(dataDir + "/exported_zip");
    std::map<QString, Picture> pictures;
    for (const ZipEntry& file :
         ZipUtility::extractAll(readFile(archives.filePath(archives.entryList(QDir::Files).value(0))))) {
        // The part before the extension is the key, so board.top.gbr is stored as "top"; of two
        // files with the same part, the first stays.
        if (file.name.endsWith(".gbr"))
            pictures.emplace(file.name.section('.', -2, -2), ofGerber(file.content, size));
    }
    return pictures;
}

Picture Picture::ofSvg(const QString& document) {
    const QByteArray text = document.toUtf8();
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.constData()), gsize(text.size()), nullptr),
        g_object_unref);
    if (!svg)
        throw std::runtime_error("librsvg cannot read the document");
    RsvgRectangle viewport{};
    // Set before the size is asked for, because millimetres turn into pixels at this resolution: a
    // document 100 mm wide becomes 1000 pixels.
    rsvg_handle_set_dpi(svg.get(), DPI);
    rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height);

    QImage image(qRound(viewport.width), qRound(viewport.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Cairo draws straight into the image's memory, so its format and row length must match the
    // QImage, which has to outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_RGB24, image.width(),
                                                                   image.height(), int(image.bytesPerLine()));
    cairo_t* canvas = cairo_create(surface);
    EXPECT_TRUE(rsvg_handle_render_document(svg.get(), canvas, &viewport, nullptr));
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    return ofImage(image, {float(image.width()) / PIXELS_PER_MM, float(image.height()) / PIXELS_PER_MM});
}

Picture Picture::ofImage(const QImage& image, MetricCoord size, QColor ink, QColor ground) {
    if (image.isNull())
        throw std::runtime_error("There is no image");
    const QImage scaled = image.scaled(pixelsOf(size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const QRgb inkRgb = ink.rgb();
    const QRgb groundRgb = ground.rgb();
    Picture picture;
    picture.m_ink = QImage(scaled.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < scaled.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        std::transform(row, row + scaled.width(), picture.m_ink.scanLine(y), [&](QRgb pixel) -> uchar {
            // With black ink on white, grey 100 is ink, as 3 * 100 * 100 = 30000 is less than 3 *
            // 155 * 155 = 72075, while grey 200 is ground. A tie goes to the ground.
            return pixel != groundRgb && squaredDistance(pixel, inkRgb) < squaredDistance(pixel, groundRgb) ? 255 : 0;
        });
    }
    return picture;
}

MetricCoord Picture::size() const {
    return {float(m_ink.width()) / PIXELS_PER_MM, float(m_ink.height()) / PIXELS_PER_MM};
}

bool Picture::hasInkAt(MetricCoord point) const {
    // Rows count from the top: on a board 50 mm high, with 500 rows, y = 0 falls in row 499. A
    // point outside the picture has no ink.
    return hasInkNear(int(point.x * PIXELS_PER_MM), m_ink.height() - 1 - int(point.y * PIXELS_PER_MM), 0);
}

float Picture::inkArea() const {
    qsizetype pixels = 0;
    for (int y = 0; y < m_ink.height(); ++y)
        pixels += std::count(m_ink.constScanLine(y), m_ink.constScanLine(y) + m_ink.width(), 255);
    return float(pixels) / (PIXELS_PER_MM * PIXELS_PER_MM);
}

testing::AssertionResult Picture::covers(const Picture& other, int slack) const {
    if (m_ink.size() != other.m_ink.size())
        return testing::AssertionFailure()
               << "the sizes are " << size().ToString() << " and " << other.size().ToString();
    QStringList places;
    for (int y = 0; y < m_ink.height(); ++y) {
        const uchar* row = other.m_ink.constScanLine(y);
        for (int x = 0, width = m_ink.width(); x < width; ++x) {
            if (row[x] && !hasInkNear(x, y, slack))
                places << QString("(%1, %2)").arg(int(x / PIXELS_PER_MM)).arg(int(size().y - y / PIXELS_PER_MM));
        }
    }
    if (places.isEmpty())
        return testing::AssertionSuccess();
    // Taken before duplicates go, so the count is in pixels while the places are whole
    // millimetres, of which at most 20 are shown.
    const qsizetype pixels = places.size();
    places.removeDuplicates();
    return testing::AssertionFailure() << pixels << " pixels lack ink, near " << places.mid(0, 20).join(' ');
}

testing::AssertionResult Picture::agreesWith(const Picture& other, int slack) const {
    // Two blank pictures would cover each other and pass.
    if (inkArea() == 0)
        return testing::AssertionFailure() << "the first picture is blank";
    if (testing::AssertionResult result = covers(other, slack); !result)
        return result << " in the first picture";
    return other.covers(*this, slack) << " in the second picture";
}

bool Picture::hasInkNear(int x, int y, int slack) const {
    // A slack of 1 searches 3 by 3 pixels. Clipping to the image keeps the search inside the rows
    // at the edges, and leaves nothing to search when the square lies wholly outside.
    const QRect area = QRect(x - slack, y - slack, 2 * slack + 1, 2 * slack + 1) & m_ink.rect();
    for (int row = area.top(); row <= area.bottom(); ++row) {
        if (std::memchr(m_ink.constScanLine(row) + area.left(), 255, size_t(area.width())))
            return true;
    }
    return false;
}

} // namespace lumetra::test
