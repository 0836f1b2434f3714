/*
 * Runs a client program as a child process and talks to it in lines of JSON: an array of command
 * and argument goes to its standard input, and an object with a result or an error comes back on
 * its standard output. Each call waits for its reply before returning, so replies need no
 * numbering to be matched to commands.
 */
#include "support/ClientProcess.h"

#include "model/snippet/SnippetGenerator.h"
#include "support/ClockOffset.h"
#include "support/HeadlessClient.h"
#include "support/Paths.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace lumetra::test {

ClientProcess::ClientProcess(const QString& serverUrl, const QString& user, const QString& projectUuid,
                             const Options& options) {
    // Starting from this process's environment keeps its sanitizer options, which offsetClock
    // extends.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!options.timeZone.isEmpty())
        environment.insert("TZ", options.timeZone);
    if (!options.clockOffset.isEmpty())
        offsetClock(environment, options.clockOffset);
    if (!options.deviceId.isEmpty())
        environment.insert(HeadlessClient::DEVICE_VARIABLE, options.deviceId);
    if (!options.dataDir.isEmpty())
        environment.insert(HeadlessClient::DATA_DIR_VARIABLE, options.dataDir);
    m_process.setProcessEnvironment(environment);
    // Errors go straight to the test's own error output, so that call reads standard output alone.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(programPath(options.program), {serverUrl});

    // If signing in or opening throws, the destructor below does not run; QProcess's own then ends
    // the child.
    call("signIn", toJsonString(user));
    if (!call("open", toJsonString(projectUuid)).as_bool())
        throw std::runtime_error("The client could not load the project");
}

ClientProcess::~ClientProcess() {
    // A killed client never exits normally, which the checks below would report as a failure.
    if (m_killed)
        return;
    // The end of its input is the only sign the client gets that it should finish.
    m_process.closeWriteChannel();
    // Whatever the sanitizers find in the client, leaks on its way out included, shows in how it ends.
    m_process.waitForFinished();
    if (m_process.state() != QProcess::NotRunning)
        ADD_FAILURE() << "The client did not end";
    else if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        ADD_FAILURE() << "The client did not end cleanly: exit code " << m_process.exitCode();
}

void ClientProcess::kill() {
    m_killed = true;
    m_process.kill();
    m_process.waitForFinished();
}

void ClientProcess::commit(SnippetPartials partials) {
    call("commit", toJsonString(SnippetGenerator::transcodeSnippet(std::move(partials))));
}

json::value ClientProcess::call(const char* command, const json::value& argument) {
    m_process.write(JsonUtil::serialize(json::array{command, argument}) + '\n');
    // A client that has exited ends the wait at once, and a whole line it left behind still counts
    // as its answer.
    const auto hasAnswered = [this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; };
    // Longer than the client's own waits, so that its error is the one reported.
    if (!waitUntil(hasAnswered, std::chrono::seconds(90)) || !m_process.canReadLine())
        throw std::runtime_error(std::string("The client did not answer ") + command);

    const json::object reply = JsonUtil::parse(m_process.readLine()).value().as_object();
    if (const json::value* error = reply.if_contains("error"))
        throw std::runtime_error(std::string(command) + " failed: " + error->as_string().c_str());
    return reply.at("result");
}

} // namespace lumetra::test
