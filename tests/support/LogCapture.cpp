/*
 * Switches debug lines on before it starts to gather, and puts the earlier setting back when it
 * ends.
 */
#include "support/LogCapture.h"

#include "base/PcbLog.h"

namespace lumetra::test {

LogCapture::LogCapture() : m_debugWasEnabled(PcbLog::isDebugEnabled()) {
    PcbLog::setDebugEnabled(true);
    PcbLog::listen(this, [this](PcbLog::Level, const QString& line) { m_lines << line; });
}

LogCapture::~LogCapture() {
    PcbLog::setDebugEnabled(m_debugWasEnabled);
}

} // namespace lumetra::test
