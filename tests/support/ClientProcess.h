#pragma once

#include "model/snippet/SnippetPartial.h"

#include <QProcess>

namespace lumetra::test {

/// A `HeadlessClient` in a process of its own, signed in and with a project loaded. Each call runs this process's event
/// loop until the client has answered, so a `FaultProxy` keeps working, and throws when the command fails.
class ClientProcess {
public:
    struct Options {
        /// A value for TZ, as in "Etc/GMT-14".
        QString timeZone;
        /// Moves the process's clock, as `offsetClock` does.
        QString clockOffset;
        /// The device that the client says it runs on; a new one when empty.
        QString deviceId;
        /// A program whose main function calls `HeadlessClient::serve`.
        QString program = "headless-client";
        /// A data folder that outlives the process; a fresh one when empty.
        QString dataDir;
    };

    /// `user` is the name of a registered `TestAccount`.
    ClientProcess(const QString& serverUrl, const QString& user, const QString& projectUuid, const Options& options);
    ClientProcess(const QString& serverUrl, const QString& user, const QString& projectUuid)
        : ClientProcess(serverUrl, user, projectUuid, {}) {}
    ~ClientProcess();

    void startHeartbeat() { call("startHeartbeat"); }
    void beat() { call("beat"); }
    void pull() { call("pull"); }
    /// Replays its history from nothing, which must leave its board as it is.
    void rebuild() { call("rebuild"); }
    void waitUntilSent() { call("waitUntilSent"); }
    /// Ends it with SIGKILL, as a crash or a power cut would.
    void kill();
    /// Makes the edit there, without waiting for its push.
    void commit(SnippetPartials partials);
    /// Its `describeBoard`.
    QString board() { return toQString(call("board").as_string()); }

    json::value call(const char* command, const json::value& argument = nullptr);

private:
    QProcess m_process;
    bool m_killed = false;
};

} // namespace lumetra::test
