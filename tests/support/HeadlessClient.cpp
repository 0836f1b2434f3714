/*
 * Runs the application's services without screens, called directly from a test or driven line by
 * line over standard input and output. A call starts work in `sync` and then blocks in `waitFor`
 * until the services report the end. In a driven program, `serve` reads one JSON line at a time,
 * `execute` looks the command up in a table and runs it, and the reply goes out as one line. What
 * the services tell the user gathers in `messages`.
 */
#include "support/HeadlessClient.h"

#include "model/snippet/SnippetGenerator.h"
#include "support/Edits.h"
#include "support/TestAccount.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <iostream>

namespace lumetra::test {

namespace {

// Throws when the wait ends without the condition; under `serve`, `execute` turns that into an
// error reply, so the process lives on.
void waitFor(const char* what, const std::function<bool()>& condition) {
    if (!waitUntil(condition))
        throw std::runtime_error(std::string("Waited in vain for ") + what);
}

QString textOf(const json::value& argument) {
    return toQString(argument.as_string());
}

// The entries hold `client` by reference, so the table must not outlive it. `action` wraps work
// that has no result, which is then answered with null.
HeadlessClient::Commands standardCommands(HeadlessClient& client) {
    const auto action = [](auto work) {
        return [work](const json::value& argument) {
            work(argument);
            return json::value();
        };
    };
    return {
        {"signIn", action([](const auto& name) { signIn(accountOf(textOf(name))); })},
        {"open", [&](const auto& uuid) { return client.open(textOf(uuid)); }},
        {"startHeartbeat", action([&](const auto&) { client.sync.network.Reinitialize(); })},
        {"beat", action([&](const auto&) { client.beat(); })},
        {"pull", action([&](const auto&) { client.pull(); })},
        {"waitUntilSent", action([&](const auto&) { client.waitUntilSent(); })},
        {"commit", action([](const auto& text) { commitEdit(SnippetGenerator::decodeSnippet(textOf(text)).value()); })},
        {"rebuild", action([&](const auto&) { client.sync.drawer.rebuild(); })},
        {"board", [](const auto&) { return toJsonString(describeBoard()); }},
    };
}

// A request is an array such as ["pull", null]. The second element must be there even for commands
// that ignore it, because `at(1)` throws otherwise; an unknown name throws from the map in the
// same way.
json::object execute(const HeadlessClient::Commands& commands, const std::string& line) {
    try {
        const json::array request = json::parse(line).as_array();
        json::object reply;
        reply["result"] = commands.at(textOf(request.at(0)))(request.at(1));
        return reply;
    } catch (const std::exception& failure) {
        return {{"error", failure.what()}};
    }
}

} // namespace

HeadlessClient::HeadlessClient(const QString& serverUrl) {
    if (!serverUrl.isEmpty())
        platform.services.configuration.serverUrl = serverUrl;
    if (qEnvironmentVariableIsSet(DEVICE_VARIABLE))
        sync.net.identity.deviceId = qEnvironmentVariable(DEVICE_VARIABLE);
    // Both connections capture `this` without a context object, so the client must stay at its
    // address while these services can emit.
    QObject::connect(&sync.projects, &SmartProjectManager::statusMessage,
                     [this](const QString& text) { messages.append(text); });
    QObject::connect(&sync.pushQueue, &PushableContainer::storeFailed,
                     [this](const QString& text) { messages.append(text); });
}

bool HeadlessClient::open(const QString& projectUuid) {
    QObject context;
    // Empty means no answer yet, which keeps a failed load apart from one still running.
    std::optional<bool> loaded;
    sync.projects.openProject({.uuid = projectUuid})
        .loadDataFromNetwork(
            false, &context, [&] { loaded = true; }, [&] { loaded = false; });
    waitFor("the load", [&] { return loaded.has_value(); });
    return *loaded;
}

void HeadlessClient::beat() {
    QObject context;
    bool answered = false;
    ConnectivityWatcher& watcher = sync.network.watcher();
    // Connected before the check starts, so that even an immediate answer is seen. `context` ends
    // the connections on return or throw, before `answered` is gone.
    for (const auto signal : {&ConnectivityWatcher::heartbeatSucceeded, &ConnectivityWatcher::heartbeatFailed})
        QObject::connect(&watcher, signal, &context, [&] { answered = true; });
    watcher.checkConnectivity();
    waitFor("the heartbeat", [&] { return answered && !sync.projects.isSyncInProgress(); });
}

void HeadlessClient::pull() {
    const auto isIdle = [this] { return !sync.projects.isSyncInProgress(); };
    // A re-sync that is already running must end first, or the second wait could not tell it from
    // the one started here.
    waitFor("the running re-sync", isIdle);
    sync.projects.syncProjectNow();
    waitFor("the re-sync", isIdle);
}

void HeadlessClient::waitUntilSent() {
    waitFor("the push queue", [this] { return sync.pushQueue.isEmpty(); });
}

int HeadlessClient::serve(Commands commands) {
    // `merge` leaves existing keys alone, so a command of the caller wins over a standard one of
    // the same name.
    commands.merge(standardCommands(*this));
    // The driver waits for each reply, so there is never more than one line to read.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        // Off while a command runs, so that events handled during its waits cannot start a second
        // command inside it.
        input.setEnabled(false);
        if (std::string line; std::getline(std::cin, line)) {
            // `std::endl` flushes; without that the driver could wait for a reply still in the
            // buffer.
            std::cout << json::serialize(execute(commands, line)) << std::endl;
            input.setEnabled(true);
        } else {
            // The end of the input ends the program; the notifier stays off.
            QCoreApplication::quit();
        }
    });
    return QCoreApplication::exec();
}

} // namespace lumetra::test
