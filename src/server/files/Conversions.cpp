/*
 * Takes SVG drawings over a POST route, queues them in a table and has child processes turn them
 * into files. A request is checked and stored as a file record with its job, and is answered with
 * the file's uuid without waiting for the content. Workers then claim jobs one by one, and the
 * output of the child completes the file, or its failure marks the file as failed. The `claimed`
 * time of a row keeps workers, also those of other processes, off each other's jobs.
 */
#include "server/files/Conversions.h"

#include "base/NumberText.h"
#include "base/PcbLog.h"
#include "server/files/ChildLimits.h"
#include "server/files/Files.h"
#include "server/files/SvgRenderer.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <pugixml.hpp>

#include <cmath>

namespace lumetra::server {

namespace {

constexpr auto LOGTAG = "Conversions";
constexpr int WORKERS = 2;
// Running jobs count too, since a row stays in the table until its job has ended: with 20 rows,
// the next export is refused.
constexpr int MAX_WAITING_PER_USER = 20;
constexpr double MAX_MILLIMETRES = 5000;
constexpr double MAX_PIXELS_PER_SIDE = 32000;
constexpr int MAX_DPI = 10000;
/// How long after its time limit a job counts as left behind by a process that died.
constexpr int CLAIM_GRACE_SECONDS = 10;

struct FileKind {
    const char* extension;
    const char* mimeType;
};
/// In the order of `RequestedExportType`.
constexpr std::array FILE_KINDS{FileKind{"png", "image/png"}, FileKind{"jpg", "image/jpeg"},
                                FileKind{"pdf", "application/pdf"}, FileKind{"svg", "image/svg+xml"}};

/// The drawing's own size where it gives one in millimetres, since the requested size is rounded.
QSizeF sizeOf(const Call& call, const QByteArray& svg) {
    // Read as the renderer reads it only if it is UTF-8: in another encoding, what is checked here would not be what
    // the renderer sees.
    pugi::xml_document document;
    // The declaration and the document type are parsed only because the checks below look for
    // their nodes; the minimal mode would drop both.
    if (!document.load_buffer(svg.constData(), size_t(svg.size()),
                              pugi::parse_minimal | pugi::parse_doctype | pugi::parse_declaration,
                              pugi::encoding_utf8) ||
        !document.child("svg"))
        throw Refusal(Errors::SVG_ERROR_WHILE_PREPROCCESSING, "The drawing is not an SVG document.");
    const QByteArray encoding = QByteArray(document.child("xml").attribute("encoding").as_string("UTF-8")).toUpper();
    if (encoding != "UTF-8" && encoding != "UTF8")
        throw Refusal(Errors::SVG_ERROR_WHILE_PREPROCCESSING, "The drawing must be written in UTF-8.");
    // A document type can declare entities, which can name files or grow without bound.
    if (document.find_child([](pugi::xml_node node) { return node.type() == pugi::node_doctype; }))
        throw Refusal(Errors::SVG_ERROR_WHILE_PREPROCCESSING, "The drawing must not declare a document type.");

    // A width of "210.4mm" gives 210.4, while "100%" or a missing width falls back to the
    // request's whole number. Both are held to the same range.
    const auto length = [&](const char* attribute, const char* parameter) {
        const QString text = QString::fromUtf8(document.child("svg").attribute(attribute).value());
        const auto own = text.endsWith("mm") ? NumberText::parseDouble(text.chopped(2)) : std::nullopt;
        const double value = own ? *own : double(call.integer(parameter));
        if (value <= 0 || value > MAX_MILLIMETRES)
            throw Refusal(Errors::IMG_EXPORT_BAD_PARAMETERS, "The size of the drawing is out of range.");
        return value;
    };
    return {length("width", "requestedWidthInMm"), length("height", "requestedHeightInMm")};
}

/// A preview that would be too large gets a lower resolution; a file is refused, as it would not be what was asked for.
SvgRenderer::Job jobOf(const Call& call, const QByteArray& svg, bool isPreview) {
    SvgRenderer::Job job{call.enumeration<RequestedExportType>("requestedType"), sizeOf(call, svg)};
    if (job.type != RequestedExportType::PNG && job.type != RequestedExportType::JPG)
        return job;

    job.dpi = double(call.integer("requestedDpi"));
    if (job.dpi < 1 || job.dpi > MAX_DPI)
        throw Refusal(Errors::IMG_EXPORT_BAD_PARAMETERS, "The resolution is out of range.");
    // Pixels grow with the square of the resolution, hence the root. With a limit of 100
    // megapixels, 20000 x 20000 pixels at 600 dpi give min(0.5, 1.6) = 0.5: a preview is drawn at
    // 300 dpi, and a file is refused with 300 as the advice, cut to a whole number so that it
    // still fits.
    const QSizeF pixels = job.pixels();
    const double room = std::min(std::sqrt(call.settings.maxMegapixels * 1e6 / (pixels.width() * pixels.height())),
                                 MAX_PIXELS_PER_SIDE / std::max(pixels.width(), pixels.height()));
    if (room < 1 && !isPreview)
        throw Refusal(Errors::TOO_BIG_IMAGE,
                      formatText("The picture is too large. Choose at most {0} dpi.", int(job.dpi * room)));
    job.dpi *= std::min(room, 1.0);
    return job;
}

} // namespace

Conversions::Conversions(const ServerSettings& settings, Database& database)
    : m_settings(settings), m_workers(database, WORKERS) {
    // Besides the wake-up after each new job, this regular look finds jobs that a process left
    // behind when it died.
    m_workers.repeat(std::chrono::seconds(5), [this](Connection& db) { workOffQueue(db); });
}

Conversions::~Conversions() {
    // Set before the members are destroyed, so that `render` and `workOffQueue` see it and return
    // while the workers are being ended.
    m_stopping = true;
}

void Conversions::addRoutes(Router& router) {
    router.post(ApiPaths::SVG_EXPORT, [this](Call& call) { return accept(call); },
                {.lane = Lane::Bulk, .bodyLimit = 64 * MEGABYTE});
}

HttpResponse Conversions::accept(Call& call) {
    const QByteArray svg = call.bytes("svgRaw");
    if (svg.isEmpty())
        throw Refusal(Errors::SVG_NO_INPUT_DATA_IN_CONTROLLER);
    const bool isPreview = call.flag("needImmediateReference");
    const SvgRenderer::Job job = jobOf(call, svg, isPreview);
    const FileKind& kind = FILE_KINDS.at(size_t(job.type));

    // Counting, creating the file and queueing its job share one transaction, so no file is left
    // without a job to fill it.
    Transaction transaction(call.db);
    const auto waiting = call.db.select(
        "SELECT 1 FROM conversions c JOIN files f ON f.id = c.file_id WHERE f.user_id = ?", {call.userId()});
    if (waiting.size() >= MAX_WAITING_PER_USER)
        throw Refusal(Errors::IMG_EXPORT_BAD_PARAMETERS,
                      "Too many of your exports are waiting. Please try again later.");
    const Files::Reference file =
        Files::create(call.db, {call.userId(), {}, call.text("projectName"), kind.extension, kind.mimeType, isPreview});
    // The arguments are joined with spaces and split at spaces again in `render`, so none of them
    // may contain one.
    call.db.change("INSERT INTO conversions (file_id, arguments, drawing) VALUES (?, ?, ?)",
                   {file.id, SvgRenderer::arguments(job).join(' '), svg});
    transaction.commit();

    // Only after the commit, as a worker on another connection would not see the job before.
    m_workers.post([this](Connection& db) { workOffQueue(db); });
    return reply(toJson(file.uuid));
}

// Rendering happens outside any transaction, so a slow drawing does not hold up other users of the
// database.
void Conversions::workOffQueue(Connection& db) {
    while (const auto job = m_stopping ? std::nullopt : claimNext(db)) {
        const qint64 id = job->integer("file_id");
        const auto content = render(*job);
        Transaction transaction(db);
        if (!content && m_stopping) {
            // Zero counts as unclaimed, so another process or the next start can take the job at
            // once instead of waiting until the claim is stale. A drawing that was finished
            // despite the stop is still stored below.
            db.change("UPDATE conversions SET claimed = 0 WHERE file_id = ?", {id});
        } else if (!db.change("DELETE FROM conversions WHERE file_id = ? RETURNING file_id", {id}).empty()) {
            if (content)
                Files::complete(db, id, *content);
            else
                Files::fail(db, id);
        }
        transaction.commit();
    }
}

/// One job of a user runs at a time, so that nobody's drawings can occupy all the workers.
std::optional<Row> Conversions::claimNext(Connection& db) const {
    // With a time limit of 60 seconds, a claim older than 70 seconds is free again. `render` kills
    // its child at the limit, so a live worker is normally done before that.
    const qint64 stale = secondsFromNow(-m_settings.conversionSeconds - CLAIM_GRACE_SECONDS);
    Transaction transaction(db, Durability::Relaxed);
    // Choosing and claiming are one statement, so two workers cannot get the same job. The lowest
    // file id goes first among users without a running job: if files 7 and 8 belong to one user
    // and 9 to another, 9 follows while 7 is at work.
    const auto claimed = db.change(
        "UPDATE conversions SET claimed = ? WHERE claimed < ? AND file_id = (SELECT MIN(c.file_id) FROM conversions c "
        "JOIN files f ON f.id = c.file_id WHERE c.claimed < ? AND f.user_id NOT IN "
        "(SELECT user_id FROM conversions JOIN files ON id = file_id WHERE claimed >= ?)) RETURNING *",
        {now(), stale, stale, stale});
    if (claimed.empty())
        return std::nullopt;
    db.change("UPDATE files SET state = 'IN_PROGRESS' WHERE id = ?", {claimed.front().integer("file_id")});
    transaction.commit();
    return claimed.front();
}

std::optional<QByteArray> Conversions::render(const Row& job) const {
    QProcess process;
    // Runs between fork and exec, where only plain system calls are sound. No processor limit is
    // set, as the deadline below bounds the time.
    process.setChildProcessModifier([] { confineChild({.memoryBytes = rlim_t(4096) * MEGABYTE, .lowerPriority = 3}); });
    // This very program, also when its file has been replaced by an update.
    process.start("/proc/self/exe", job.text("arguments").split(' '));
    process.write(job.bytes("drawing"));
    // The child sees the end of its input only through this; the data itself is sent while
    // `waitForFinished` runs.
    process.closeWriteChannel();

    const QDeadlineTimer deadline(std::chrono::seconds(m_settings.conversionSeconds));
    // Waits in steps of 100 ms so that a stop or the deadline is noticed soon. After a kill the
    // loop goes on until the child has really ended.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(100)) {
        if (m_stopping || deadline.hasExpired())
            process.kill();
    }
    const QByteArray content = process.readAllStandardOutput();
    // A killed child does not count as a normal exit, so its partial output is dropped. Empty
    // output also covers a child that never started.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && !content.isEmpty())
        return content;
    PcbLog::w(LOGTAG, "a drawing was not converted: {0}",
              deadline.hasExpired() ? "it took too long"
                                    : QString::fromUtf8(process.readAllStandardError().left(300)).simplified());
    return std::nullopt;
}

} // namespace lumetra::server
