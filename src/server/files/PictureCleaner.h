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

} // namespace lumetra::server::PictureCleaner
