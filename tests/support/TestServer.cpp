/*
 * Runs the server as a child process and controls it through signals, its settings file and its
 * output. `start` writes the settings, launches the program and reads the address from the first
 * line it prints; the constructor and `restart` both go through it. Settings, clock offset and
 * descriptor limit are kept in members and take effect at the next start. The log file is appended
 * to over all runs, and the destructor searches it for sanitizer reports.
 */
#include "support/TestServer.h"

#include "support/ClockOffset.h"
#include "support/Paths.h"

#include <QDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <csignal>

namespace lumetra::test {

namespace {

constexpr int PATIENCE_MS = 60'000;
constexpr int START_ATTEMPTS = 50;

// Splits each key at its first dot: "server.idle_seconds" with "1" becomes the section [server]
// and the line "idle_seconds = 1". A section is written again for each of its keys.
QByteArray settingsFile(const TestServer::Settings& settings) {
    QString text;
    for (const auto& [key, value] : settings.asKeyValueRange())
        text += '[' + key.section('.', 0, 0) + "]\n" + key.section('.', 1) + " = " + value + '\n';
    return text.toUtf8();
}

} // namespace

TestServer::TestServer(Settings settings)
    : m_settings{{"server.listen", "127.0.0.1:0"}, {"accounts.password_hashing", "minimal"}} {
    // Inserted over the defaults, so the caller's value wins where both have a key.
    m_settings.insert(settings);
    m_process.setProgram(programPath("lumetra-server"));
    m_process.setArguments({"--config", m_folder.filePath("server.conf"), "--data-dir", dataDir()});
    m_process.setStandardErrorFile(m_folder.filePath("server.log"), QIODevice::Append);
    start();
    // Port 0 let the system choose. Storing the port that it chose keeps the address the same over
    // restarts.
    m_settings["server.listen"] = QUrl(m_address).authority();
}

TestServer::~TestServer() {
    // Comes before the log is read, so that nothing more is written to it.
    kill();
    // A fault that the sanitizers found in the server counts even where the test went on without noticing it.
    const QString text = log();
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (text.contains(report))
            ADD_FAILURE() << "The server reported a fault:\n" << text.toStdString();
}

int TestServer::port() const {
    return QUrl(m_address).port();
}

void TestServer::start() {
    writeFile(m_folder.filePath("server.conf"), settingsFile(m_settings));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!m_clockOffset.isEmpty())
        offsetClock(environment, m_clockOffset);
    m_process.setProcessEnvironment(environment);
    // Runs in the child between fork and exec, where only plain system calls are fit. The limit is
    // copied now, as the child must not depend on this object.
    m_process.setChildProcessModifier([limit = rlim_t(m_descriptorLimit)] {
        // A test that crashes leaves no server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Sets the soft and the hard limit alike, so that an unprivileged server can't raise its
        // own again.
        if (const rlimit files{limit, limit}; limit > 0)
            setrlimit(RLIMIT_NOFILE, &files);
    });
    for (int attempt = 0; attempt < START_ATTEMPTS; ++attempt) {
        m_process.start();
        // Part of a line may arrive first, so this waits on until the line is complete, the server
        // ends or the patience runs out.
        while (!m_process.canReadLine() && m_process.waitForReadyRead(PATIENCE_MS)) {
        }
        if (m_process.canReadLine()) {
            m_address = QString::fromUtf8(m_process.readLine()).trimmed().section(' ', -1);
            return;
        }
        // The process must have ended before the log is judged and before it can be started again.
        kill();
        // While the server was down, a connection of another test may have borrowed its port.
        if (!log().trimmed().section('\n', -1).contains("cannot listen"))
            break;
        // Only a port in use leads here; with 50 attempts the pauses add up to about 10 seconds.
        QThread::msleep(200);
    }
    throw std::runtime_error("the server did not start: " + (m_process.errorString() + '\n' + log()).toStdString());
}

int TestServer::stop() {
    if (m_process.state() != QProcess::NotRunning) {
        // A frozen process would not act on SIGTERM until it is continued.
        thaw();
        m_process.terminate();
        if (!m_process.waitForFinished(PATIENCE_MS))
            throw std::runtime_error("the server did not stop");
    }
    // A server that had already ended gives the code of its last run, and one that crashed gives
    // -1.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void TestServer::kill() {
    // Needs no thaw, since SIGKILL ends a stopped process too.
    m_process.kill();
    m_process.waitForFinished(PATIENCE_MS);
}

void TestServer::restart(const Settings& changes) {
    stop();
    // The changes stay in force for later restarts as well.
    m_settings.insert(changes);
    start();
}

void TestServer::freeze() {
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void TestServer::thaw() {
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), SIGCONT);
}

QStringList TestServer::outbox() const {
    QStringList mails;
    // Sorted by file name, so the order in time rests on how the files are named.
    for (const QFileInfo& file : QDir(dataDir() + "/outbox").entryInfoList({"*.eml"}, QDir::Files, QDir::Name))
        mails << QString::fromUtf8(readFile(file.filePath()));
    return mails;
}

QString TestServer::log() const {
    return QString::fromUtf8(readFile(m_folder.filePath("server.log")));
}

} // namespace lumetra::test
