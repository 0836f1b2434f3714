/*
 * Starts the process, reads the configuration, runs the application and turns exceptions into an
 * exit code. Failures travel up to main, which prints them and returns EXIT_FAILURE; one from the
 * event loop is reported on the way.
 */
#include "base/Version.h"
#include "main/Application.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QStandardPaths>

#include <iostream>

using namespace lumetra;

namespace {

/// Without a display Qt ends the process, but --help, --version and a bad option must be answered there too.
bool prepareForMissingDisplay() {
    const bool missing = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // This works only before QGuiApplication is constructed, which is when Qt picks its platform
    // plugin.
    if (missing)
        qputenv("QT_QPA_PLATFORM", "minimal");
    return missing;
}

int runEventLoop(ReportingServices& reporting) {
    // The guard runs on a normal exit and on an exception, in that case after the handler below
    // has reported the failure, so that report can still be sent.
    const auto finish = qScopeGuard([&] { reporting.finishSending(); });
    try {
        return QCoreApplication::exec();
    } catch (const std::exception& failure) {
        reporting.errors.reportUncaught(failure);
        throw;
    }
}

int run(bool displayMissing) {
    ConfigurationValues configuration = ConfigurationValues::detect();
    const QString defaultFile = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/lumetra.conf";
    if (!configuration.settings().load(QCoreApplication::arguments(), "A touch-first circuit-board editor.",
                                       defaultFile))
        return EXIT_SUCCESS;
    // Checked only after the options have been read, so that those which need no window are
    // answered first.
    if (displayMissing)
        throw std::runtime_error("there is no display to open a window on");

    Application application(std::move(configuration));
    // The queued call is delivered by the event loop, so quitting works even if it is signalled
    // before exec, when a direct exit would have no effect.
    QObject::connect(
        &AppShell::Instance(), &AppShell::quitting, &application, [] { QCoreApplication::exit(); },
        Qt::QueuedConnection);
    application.start();
    return runEventLoop(application.reporting());
}

} // namespace

int main(int argc, char** argv) {
    const bool displayMissing = prepareForMissingDisplay();
    const QGuiApplication qt(argc, argv);
    // The name must be set before run, because the path of the default configuration file contains
    // it.
    QCoreApplication::setApplicationName("lumetra");
    QCoreApplication::setApplicationVersion(productVersion());
    try {
        return run(displayMissing);
    } catch (const std::exception& error) {
        std::cerr << "lumetra: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
