#include "app/ReportingServices.h"

#include <QCoreApplication>
#include <QTimer>

namespace lumetra {

void ReportingServices::finishSending(std::chrono::milliseconds limit) const {
    QTimer timeLeft;
    timeLeft.setSingleShot(true);
    timeLeft.start(limit);
    while (timeLeft.isActive() && (analytics.isSending() || errors.isSending()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

} // namespace lumetra
