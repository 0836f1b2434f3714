#pragma once

#include "base/RequestedExportType.h"

#include <QSizeF>
#include <QStringList>

/// Turns a drawing into a file. That cannot be interrupted and a hostile drawing can make it take any time and memory,
/// so the server runs it in a process of its own: this same program, started with `arguments`.
namespace lumetra::server::SvgRenderer {

struct Job {
    RequestedExportType type = RequestedExportType::PNG;
    QSizeF millimetres;
    /// For PNG and JPG.
    double dpi = 0;

    QSizeF pixels() const;
};

inline constexpr auto OPTION = "--render-svg";

QStringList arguments(const Job& job);

/// The program's work when its first argument is `OPTION`: from standard input to standard output. Throws
/// `std::runtime_error`.
void run(const QStringList& programArguments);

} // namespace lumetra::server::SvgRenderer
