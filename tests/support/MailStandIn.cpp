/*
 * Speaks just enough SMTP over TCP to receive mails from a client in a test. One thread accepts
 * connections and starts another for each, which reads commands line by line, gathers the text
 * after DATA, waits for the delay, then records and acknowledges the mail. The test's thread reads
 * the results through an atomic counter and a list under its own lock. Destruction stops the
 * accepting thread first and the conversations after it.
 */
#include "support/MailStandIn.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace lumetra::test {

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL(50);

/// Waits for `socket` to be readable, for a moment at a time, until `stop`; false when it was stopped.
bool awaitReadable(int socket, const std::stop_token& stop) {
    // A timeout or a failed poll leads back to this check, so a stop is noticed within about 50
    // ms.
    while (!stop.stop_requested()) {
        pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, int(POLL_INTERVAL.count())) > 0)
            return true;
    }
    return false;
}

void sendLine(int socket, const QByteArray& line) {
    const QByteArray text = line + "\r\n";
    // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE and end the
    // test process.
    std::ignore = send(socket, text.constData(), size_t(text.size()), MSG_NOSIGNAL);
}

} // namespace

class MailStandIn::Implementation {
public:
    explicit Implementation(std::chrono::milliseconds delay) : delay(delay) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the system picks a free one, which getsockname then reports.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes the address so
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener, 128) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("the mail stand-in cannot listen");
        // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
        port = ntohs(address.sin_port);
        acceptor = std::jthread([this](const std::stop_token& stop) { accept(stop); });
    }

    ~Implementation() {
        // Assigning an empty jthread requests a stop and joins the old thread, so no conversation
        // can be added while the list is cleared.
        acceptor = {};
        const std::scoped_lock lock(mutex);
        // Each destructor joins its thread, which may still have to store a mail; if that needed
        // this same mutex, both sides would wait forever.
        conversations.clear();
        close(listener);
    }

    const std::chrono::milliseconds delay;
    int listener = -1;
    int port = 0;
    std::atomic_int received = 0;
    /// Apart from the one that guards the conversations, which are ended under it.
    mutable std::mutex mailsMutex;
    QStringList mails;

private:
    void accept(const std::stop_token& stop) {
        while (awaitReadable(listener, stop)) {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            const std::scoped_lock lock(mutex);
            conversations.emplace_back([this, connection](const std::stop_token& stopped) {
                converse(connection, stopped);
                close(connection);
            });
        }
    }

    void converse(int connection, const std::stop_token& stop) {
        sendLine(connection, "220 ready");
        QByteArray heard;
        QByteArray text;
        bool inText = false;
        while (awaitReadable(connection, stop)) {
            char buffer[4096];
            const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0)
                return;
            // TCP may split or join lines: "DA" and then "TA" with its line end still give one
            // DATA, as the unfinished rest waits here.
            heard.append(buffer, count);
            for (qsizetype end = heard.indexOf("\r\n"); end >= 0; end = heard.indexOf("\r\n")) {
                const QByteArray line = heard.left(end);
                heard.remove(0, end + 2);
                if (inText && line == ".") {
                    inText = false;
                    std::mutex sleeping;
                    std::unique_lock asleep(sleeping);
                    // The predicate stays false, so the wait ends after the delay or on a stop
                    // request, and the mail is taken in both cases. The local mutex is there for
                    // the wait's sake and guards nothing.
                    std::condition_variable_any().wait_for(asleep, stop, delay, [] { return false; });
                    {
                        const std::scoped_lock lock(mailsMutex);
                        mails.append(QString::fromUtf8(text));
                    }
                    // Counted after the text is stored and before the reply, so a client that has
                    // its 250 finds both in place.
                    ++received;
                    sendLine(connection, "250 taken");
                } else if (inText) {
                    text += line + '\n';
                } else if (line == "DATA") {
                    inText = true;
                    text.clear();
                    sendLine(connection, "354 go on");
                } else {
                    sendLine(connection, line == "QUIT" ? "221 bye" : "250 ok");
                }
            }
        }
    }

    std::mutex mutex;
    std::list<std::jthread> conversations;
    std::jthread acceptor;
};

MailStandIn::MailStandIn(std::chrono::milliseconds delay) : m_implementation(std::make_unique<Implementation>(delay)) {}

MailStandIn::~MailStandIn() = default;

QString MailStandIn::url() const {
    return "smtp://127.0.0.1:" + QString::number(m_implementation->port);
}

int MailStandIn::received() const {
    return m_implementation->received;
}

QStringList MailStandIn::mails() const {
    const std::scoped_lock lock(m_implementation->mailsMutex);
    return m_implementation->mails;
}

} // namespace lumetra::test
