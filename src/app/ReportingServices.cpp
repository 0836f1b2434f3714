/*
 * Passes loops found by the network watcher on as logged exceptions, and can hold up the exit
 * while reports are being sent.
 */
#include "app/ReportingServices.h"

#include "app/PcbApplication.h"
#include "sync/SnippetNetworkWatcher.h"

#include <QCoreApplication>
#include <QTimer>

namespace lumetra {

ReportingServices::ReportingServices() {
    QObject::connect(&SnippetNetworkWatcher::Instance(), &SnippetNetworkWatcher::loopFound, &errors,
                     [](const QString& cause, const QString& details) {
                         PcbApplication::Instance().logPcbException(cause, details);
                     });
}

void ReportingServices::finishSending(std::chrono::milliseconds limit) const {
    QTimer timeLeft;
    timeLeft.setSingleShot(true);
    timeLeft.start(limit);
    // Each pass sleeps until an event arrives. The timer supplies one at the limit, so a silent
    // network cannot block the exit.
    while (timeLeft.isActive() && (analytics.isSending() || errors.isSending()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

} // namespace lumetra
