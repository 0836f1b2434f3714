/*
 * Runs the Qt event loop in rounds until a condition, tested before each round, holds or a
 * deadline passes. A run of fixed length is the same loop with a condition that never holds.
 */
#include "support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

using namespace std::chrono_literals;

namespace lumetra::test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    // The condition may depend on something that sends no event, such as a file.
    QTimer wakeUp;
    // Without this tick, WaitForMoreEvents could block past the deadline.
    wakeUp.start(5ms);
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves deferred deletions out, so objects given to deleteLater would stay
        // alive here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void runEventsFor(std::chrono::milliseconds duration) {
    std::ignore = waitUntil([] { return false; }, duration);
}

void runPendingEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace lumetra::test
