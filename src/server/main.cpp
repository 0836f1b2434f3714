#include "server/Server.h"
#include "server/files/SvgRenderer.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) try {
    using namespace lumetra::server;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == SvgRenderer::OPTION)
        SvgRenderer::run(arguments);
    else if (const auto settings = ServerSettings::load(arguments))
        serve(*settings);
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "lumetra-server: %s\n", failure.what());
    return 1;
}
