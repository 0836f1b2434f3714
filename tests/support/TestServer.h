#pragma once

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace lumetra::test {

/// The real `lumetra-server` on a free loopback port, with a temporary data folder and cheap password hashing.
/// Link `test_server`, which also builds the program. Whatever fails here throws `std::runtime_error`.
class TestServer {
public:
    /// Values by full key, as in {"server.idle_seconds", "1"}; see docs/server.md.
    using Settings = QMap<QString, QString>;

    /// Returns when the server listens.
    explicit TestServer(Settings settings = {});
    ~TestServer();

    /// As in "http://127.0.0.1:40123/pcbdev"; it stays the same over restarts.
    QString address() const { return m_address; }
    int port() const;
    QString dataDir() const { return m_folder.filePath("data"); }

    /// Ends the server with SIGTERM and gives its exit code.
    int stop();
    /// Ends it with SIGKILL.
    void kill();
    /// Starts it again on the same port and data, after stopping it if it runs. `changes` go over its settings.
    void restart(const Settings& changes = {});
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }
    /// From the next start on, as `offsetClock` takes it; empty for the real clock.
    void setClockOffset(const QString& offset) { m_clockOffset = offset; }
    /// From the next start on, the most descriptors that it may have, as an administrator's limit; 0 leaves the usual.
    void setDescriptorLimit(int limit) { m_descriptorLimit = limit; }
    /// Between these two, connections are accepted but nothing is answered.
    void freeze();
    void thaw();

    /// The mails written so far, oldest first, each as its headers and text.
    QStringList outbox() const;
    /// What the server has logged, over all its runs.
    QString log() const;

private:
    void start();

    Settings m_settings;
    QTemporaryDir m_folder;
    QProcess m_process;
    QString m_address;
    QString m_clockOffset;
    int m_descriptorLimit = 0;
};

} // namespace lumetra::test
