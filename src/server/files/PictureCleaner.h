#pragma once

#include "server/ServerSettings.h"

#include <QByteArray>
#include <QStringList>

/// Reads an uploaded PNG or JPEG and writes its pixels anew, so that nobody who downloads it decodes anything that its
/// sender wrote: no text, no profiles, no extra chunks or markers.
///
/// Outside bytes can make a decoder take any time and memory. So this runs in a process of its own, this same program
/// started with `OPTION`, under limits of memory and time that the system enforces, and the decoders do their own
/// counting: libpng skips every chunk but those of the pixels, and libjpeg counts the scans as it reads them.
namespace lumetra::server::PictureCleaner {

inline constexpr auto OPTION = "--clean-picture";

struct Picture {
    QByteArray content;
    /// "png" or "jpeg", as the upload was.
    QByteArray format;
};

/// Throws a `Refusal` for anything that is no picture or that would cost too much to read, and `std::runtime_error`
/// when no process could be started.
Picture clean(const QByteArray& content, const ServerSettings& settings);

/// The program's work when its first argument is `OPTION`: from standard input to standard output. Ends the process.
[[noreturn]] void run(const QStringList& programArguments);

/// "png" or "jpeg" by the first bytes, or empty for neither.
QByteArray formatOf(const QByteArray& content);

/// How a reading ends, which is also how the reading process ends. Being killed at a limit of the system means that
/// the picture costs too much.
enum class Outcome { CLEAN = 0, FAILED = 1, NOT_A_PICTURE = 20, TOO_MANY_PIXELS, TOO_MANY_SCANS, TOO_SLOW };

/// What the decoders count for themselves.
struct Limits {
    qint64 pixels = 0;
    /// For a JPEG: the pixels that its scans go over, each counted once for each colour that the scan holds.
    qint64 scanPixels = 0;
};

struct Reading {
    Outcome outcome = Outcome::CLEAN;
    /// The pixels written anew, in the format of the upload, when the outcome is `CLEAN`.
    QByteArray content;
};

/// The reading process's own work on `bytes`, which came as `format`. Beyond the limits that the decoders count,
/// reading can take any time and memory, so nothing but that process (or a fuzz target) may call this. Damage of any
/// kind, also what a decoder would only warn of and fill in, makes `NOT_A_PICTURE`.
Reading read(const QByteArray& bytes, const QByteArray& format, const Limits& limits);

} // namespace lumetra::server::PictureCleaner
