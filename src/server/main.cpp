#include "server/Server.h"
#include "server/files/PictureCleaner.h"
#include "server/files/SvgRenderer.h"

#include <QCoreApplication>

#include <malloc.h>

#include <cstdio>

namespace {

/// By default the memory of each page of a download goes back to the system, and the next page pays for it again.
void keepFreedMemory() {
    constexpr int KEPT_BYTES = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, KEPT_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_BYTES);
}

} // namespace

int main(int argc, char* argv[]) try {
    using namespace lumetra::server;
    keepFreedMemory();
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == PictureCleaner::OPTION)
        PictureCleaner::run(arguments);
    if (arguments.value(1) == SvgRenderer::OPTION)
        SvgRenderer::run(arguments);
    else if (const auto settings = ServerSettings::load(arguments))
        serve(*settings);
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "lumetra-server: %s\n", failure.what());
    return 1;
}
