/*
 * Feeds two StackManagers, which do the sending. Log lines gather in m_logQueue until an error
 * sends them, while exceptions from logPcbException go to m_exceptionQueue, so that each makes a
 * report of its own and leaves the gathered lines in place.
 */
#include "app/crash/GlobalErrorHandler.h"

#include "app/PcbApplication.h"

namespace lumetra {

GlobalErrorHandler::GlobalErrorHandler(size_t stackItemsToKeep) : m_logQueue(stackItemsToKeep) {
    PcbLog::listen(this, [this](PcbLog::Level level, const QString& line) { handleEngineLog(level, line); });
    connect(&PcbApplication::Instance(), &PcbApplication::exceptionLogged, this,
            [this](const QString& cause, const QString& customText) {
                m_exceptionQueue.Add({cause, StackItem::currentStackTrace(), LogType::Exception, customText});
            });
}

void GlobalErrorHandler::reportUncaught(const std::exception& failure) {
    // The stack trace stays empty, as the stack of the throw is already unwound. Joining the log
    // queue sends the latest lines along.
    m_logQueue.Add({.logText = QString::fromUtf8(failure.what()), .type = LogType::Exception});
}

void GlobalErrorHandler::handleEngineLog(PcbLog::Level level, const QString& line) {
    // One report must not end up inside the next.
    static const QString ownTag = formatText("] : [{0}] : ", StackManager::LOGTAG);
    if (line.contains(ownTag))
        return;

    if (level == PcbLog::Level::Error)
        m_logQueue.Add({line, StackItem::currentStackTrace(), LogType::Error});
    else
        m_logQueue.Add({.logText = line, .type = level == PcbLog::Level::Warning ? LogType::Warning : LogType::Log});
}

} // namespace lumetra
