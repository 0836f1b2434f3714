#pragma once

#include "base/Json.h"

#include <QDateTime>

namespace lumetra {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// One log line or failure in a crash report.
struct StackItem {
    QString logText;
    QString stackTrace;
    LogType type = LogType::Log;
    QString devNotes;
    QDateTime created = QDateTime::currentDateTime();

    /// The return addresses of the caller, one to a line, as `addr2line` reads them.
    static QString currentStackTrace();

    bool IsErrorType() const { return type == LogType::Error || type == LogType::Exception; }
    /// Whether it is an error line of the log, as opposed to a failure that nobody caught.
    bool Handled() const;
    /// The texts come without the secrets that they may hold.
    json::object ToJson() const;
};

} // namespace lumetra
