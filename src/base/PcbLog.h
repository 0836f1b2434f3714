#pragma once

#include "base/TextFormat.h"

#include <atomic>
#include <exception>
#include <functional>

class QObject;

namespace lumetra {

/// The log of both programs; safe on any thread. A message with arguments is a `formatText` format, and a debug line
/// is only formatted while debug logging is on:
///
///     PcbLog::d(LOGTAG, "page {0} of {1} merged", page, total);
///
/// Never log a password digest, a token, a session id or the query of an address.
class PcbLog {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Listener = std::function<void(Level, const QString& line)>;

    /// Makes a debug line a counted one: only every `count`-th call of its tag is written.
    struct Every {
        int count;
    };

    static constexpr auto HANDLED_TAG = " # HANDLED # ";

    static bool isDebugEnabled() { return s_debugEnabled.load(std::memory_order_relaxed); }
    static void setDebugEnabled(bool enabled) { s_debugEnabled = enabled; }

    template <typename Message, typename... Args>
    static void d(const char* tag, const Message& msg, const Args&... args) {
        if (isDebugEnabled())
            write(Level::Debug, tag, compose(msg, args...));
    }

    template <typename Message>
    static void d(const char* tag, const Message& msg, Every every) {
        if (isDebugEnabled())
            writeCounted(tag, msg, every.count);
    }

    /// For what an operator wants to see with debug logging off.
    template <typename... Args>
    static void i(const char* tag, const QString& msg, const Args&... args) {
        write(Level::Info, tag, compose(msg, args...));
    }

    template <typename... Args>
    static void w(const char* tag, const QString& msg, const Args&... args) {
        write(Level::Warning, tag, compose(msg, args...));
    }

    /// An error that was dealt with; the application turns these lines into crash reports.
    static void e(const char* tag, const QString& msg, const QString& cause);
    static void e(const char* tag, const QString& msg, const std::exception& cause);

    static QString buildOutput(const char* tag, const QString& msg);

    /// Hands `listener` every written line, on the thread of `owner` and for as long as `owner` lives. Lines that a
    /// listener writes itself are printed but reach no listener.
    static void listen(QObject* owner, Listener listener);

private:
    template <typename... Args>
    static QString compose(const QString& msg, const Args&... args) {
        if constexpr (sizeof...(Args) == 0)
            return msg;
        else
            return formatText(msg, args...);
    }

    static void write(Level level, const char* tag, const QString& msg);
    static void writeCounted(const char* tag, const QString& msg, int logAfterEachCount);

    static inline std::atomic_bool s_debugEnabled = false;
};

} // namespace lumetra
