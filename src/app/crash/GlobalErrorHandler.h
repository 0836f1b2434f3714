#pragma once

#include "app/crash/StackManager.h"
#include "base/PcbLog.h"

#include <stdexcept>

namespace lumetra {

/// While it lives, every error line of the log becomes a crash report with the lines before it, and so does every
/// `PcbApplication::logPcbException`.
class GlobalErrorHandler : public QObject {
public:
    explicit GlobalErrorHandler(size_t stackItemsToKeep = 5);

    /// For an exception that has ended the event loop.
    void reportUncaught(const std::exception& failure);
    bool isSending() const { return m_logQueue.isSending() || m_exceptionQueue.isSending(); }

private:
    void handleEngineLog(PcbLog::Level level, const QString& line);

    StackManager m_logQueue;
    StackManager m_exceptionQueue{15};
};

namespace ErrorGenerator {

/// For trying out the way of a crash report.
[[noreturn]] inline void raiseDivisionByZero() {
    throw std::domain_error("division by zero");
}

} // namespace ErrorGenerator

} // namespace lumetra
