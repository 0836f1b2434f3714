/*
 * Renders an SVG from standard input into a PDF, SVG, PNG or JPEG on standard output. `run`
 * rebuilds the `Job` that `arguments` spelled out, parses the drawing and takes one of two paths:
 * a vector file is recorded first and then replayed at scale, while a picture is drawn straight
 * into the memory of a `QImage`. Both paths share `draw`, and failed steps end in `require`, which
 * throws. Output is written only once the whole file exists, so a failed rendering writes nothing.
 */
#include "server/files/SvgRenderer.h"

#include "base/NumberText.h"
#include "base/PcbEnumParser.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace lumetra::server::SvgRenderer {

namespace {

constexpr double MM_PER_INCH = 25.4;
constexpr double POINTS_PER_INCH = 72;
/// librsvg cuts a pattern's tile down to whole units, which would drop a fine grid, and cairo keeps 1/256 of a unit.
/// So a vector file is drawn in small units first.
constexpr double DRAFT_UNITS_PER_MM = 100;
constexpr int JPEG_QUALITY = 95;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

void require(bool succeeded, const GError* error) {
    if (!succeeded)
        throw std::runtime_error(error ? error->message : "the drawing cannot be rendered");
}

/// A drawing without a base address can refer to no file and no other server. The parser's limits stay, which also
/// end what entities would grow to.
Handle load(const QByteArray& svg) {
    GError* error = nullptr;
    // The stream borrows the bytes of `svg` and does not free them. That is enough because the
    // parser reads synchronously, before this function returns.
    GInputStream* stream = g_memory_input_stream_new_from_data(svg.constData(), svg.size(), nullptr);
    Handle handle(rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
                  g_object_unref);
    g_object_unref(stream);
    require(handle != nullptr, error);
    return handle;
}

/// Fills `size`, in the units of the surface.
void draw(const Handle& drawing, const Surface& surface, QSizeF size) {
    cairo_t* context = cairo_create(surface.get());
    const RsvgRectangle viewport{0, 0, size.width(), size.height()};
    GError* error = nullptr;
    const bool rendered = rsvg_handle_render_document(drawing.get(), context, &viewport, &error);
    cairo_destroy(context);
    // Pending drawing must reach the target before anybody reads it, as `toPictureFile` does
    // through the image's own memory.
    cairo_surface_flush(surface.get());
    // A cairo surface keeps its first error, so one check at the end covers all the drawing before
    // it.
    require(rendered && cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS, error);
}

cairo_status_t appendTo(void* bytes, const unsigned char* data, unsigned size) {
    static_cast<QByteArray*>(bytes)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
}

/// An SVG is drawn anew too, which leaves nothing of it but shapes.
QByteArray toVectorFile(const Handle& drawing, const Job& job) {
    QByteArray file;
    const bool isPdf = job.type == RequestedExportType::PDF;
    // A PDF is measured in points: 254 mm become 254 * 72 / 25.4 = 720. An SVG keeps its
    // millimetres, and its document unit must agree.
    const QSizeF size = isPdf ? job.millimetres * POINTS_PER_INCH / MM_PER_INCH : job.millimetres;
    const auto create = isPdf ? cairo_pdf_surface_create_for_stream : cairo_svg_surface_create_for_stream;
    const Surface surface(create(appendTo, &file, size.width(), size.height()), cairo_surface_destroy);
    if (!isPdf)
        cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);

    // A grid of 0.25 mm is 25 units here, but would be about 0.7 of a point, which cuts down to
    // nothing.
    const QSizeF draftSize = job.millimetres * DRAFT_UNITS_PER_MM;
    // Rounded up, so that a fraction of a unit at the right or bottom edge is not clipped.
    const cairo_rectangle_t extents{0, 0, std::ceil(draftSize.width()), std::ceil(draftSize.height())};
    const Surface draft(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents), cairo_surface_destroy);
    draw(drawing, draft, draftSize);

    cairo_t* context = cairo_create(surface.get());
    cairo_scale(context, size.width() / draftSize.width(), size.height() / draftSize.height());
    // Painting a recording replays its operations, so the file gets shapes and not pixels.
    cairo_set_source_surface(context, draft.get(), 0, 0);
    cairo_paint(context);
    cairo_destroy(context);
    // Finishing writes the end of the file through `appendTo`, so it must precede both the status
    // check and the return.
    cairo_surface_finish(surface.get());
    require(cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS, nullptr);
    return file;
}

QByteArray toPictureFile(const Handle& drawing, const Job& job) {
    const bool isPng = job.type == RequestedExportType::PNG;
    // Rounded to whole pixels, and at least one each way, since an empty image would be null.
    QImage image(job.pixels().toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    require(!image.isNull(), nullptr);
    // A new image holds arbitrary memory. JPEG has no transparency, so it gets a white ground.
    image.fill(isPng ? Qt::transparent : Qt::white);
    image.setDotsPerMeterX(qRound(job.dpi * 1000 / MM_PER_INCH));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    // Both libraries lay out premultiplied ARGB32 alike, so cairo draws into the image without a
    // copy. The image is declared first and so outlives the surface.
    const Surface surface(cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(),
                                                              image.height(), int(image.bytesPerLine())),
                          cairo_surface_destroy);
    draw(drawing, surface, job.pixels());

    QBuffer file;
    require(isPng ? image.save(&file, "png") : image.save(&file, "jpeg", JPEG_QUALITY), nullptr);
    return file.data();
}

} // namespace

QSizeF Job::pixels() const {
    return millimetres * dpi / MM_PER_INCH;
}

// The order is a contract with `run`, which finds each value one place further on, after the
// program's name.
QStringList arguments(const Job& job) {
    return {OPTION, PcbEnumParser::nameOf(job.type), NumberText::general(job.millimetres.width()),
            NumberText::general(job.millimetres.height()), NumberText::general(job.dpi)};
}

void run(const QStringList& programArguments) {
    const Job job{PcbEnumParser::parse<RequestedExportType>(programArguments.value(2)),
                  {programArguments.value(3).toDouble(), programArguments.value(4).toDouble()},
                  programArguments.value(5).toDouble()};
    QFile input;
    QFile output;
    require(input.open(stdin, QIODevice::ReadOnly) && output.open(stdout, QIODevice::WriteOnly), nullptr);

    const Handle drawing = load(input.readAll());
    const bool isVector = job.type == RequestedExportType::PDF || job.type == RequestedExportType::SVG;
    const QByteArray file = isVector ? toVectorFile(drawing, job) : toPictureFile(drawing, job);
    // Flushing here brings a failed write to light while it can still be reported.
    require(output.write(file) == file.size() && output.flush(), nullptr);
}

} // namespace lumetra::server::SvgRenderer
