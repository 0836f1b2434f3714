#include "support/Floods.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <vector>

namespace lumetra::test {

int connectFrom(int port, const QString& address, int type) {
    const int socket = ::socket(AF_INET, type, 0);
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, address.toLatin1().constData(), &peer.sin_addr);
    sockaddr_in server = peer;
    server.sin_port = htons(quint16(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (::bind(socket, reinterpret_cast<sockaddr*>(&peer), sizeof(peer)) != 0 ||
        (::connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof(server)) != 0 && errno != EINPROGRESS)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

void holdIdleConnections(int port, const QStringList& addresses, int each, const std::atomic_bool& stop,
                         std::atomic_int& open, std::atomic_int& closed) {
    using Clock = std::chrono::steady_clock;
    struct Held {
        QString address;
        int socket = -1;
        bool isAsked = false;
        bool isAnswered = false;
        Clock::time_point reopening;
    };
    std::vector<Held> held;
    for (const QString& address : addresses)
        held.insert(held.end(), size_t(each), Held{.address = address});
    const QByteArray ping = "GET /pcbdev/ping HTTP/1.1\r\nHost: lumetra\r\n\r\n";
    const auto giveUp = Clock::now() + std::chrono::minutes(1);
    std::vector<pollfd> watched(held.size());
    while (!stop && Clock::now() < giveUp) {
        for (size_t index = 0; index < held.size(); ++index) {
            if (held[index].socket < 0 && Clock::now() >= held[index].reopening)
                held[index].socket = connectFrom(port, held[index].address, SOCK_STREAM | SOCK_NONBLOCK);
            watched[index] = {
                .fd = held[index].socket, .events = short(POLLIN | (held[index].isAsked ? 0 : POLLOUT)), .revents = 0};
        }
        ::poll(watched.data(), watched.size(), 20);
        for (size_t index = 0; index < held.size(); ++index) {
            Held& one = held[index];
            const short events = watched[index].revents;
            if (one.socket < 0 || events == 0)
                continue;
            if ((events & POLLOUT) && !one.isAsked)
                one.isAsked = ::send(one.socket, ping.constData(), size_t(ping.size()), MSG_NOSIGNAL) == ping.size();
            if (events & (POLLIN | POLLHUP | POLLERR)) {
                std::array<char, 4096> received{};
                const ssize_t size = ::recv(one.socket, received.data(), received.size(), MSG_DONTWAIT);
                if (size > 0 && !one.isAnswered) {
                    one.isAnswered = true;
                    ++open;
                } else if (size == 0 || (size < 0 && errno != EAGAIN)) {
                    open -= int(one.isAnswered);
                    ++closed;
                    ::close(std::exchange(one.socket, -1));
                    one = Held{.address = one.address, .reopening = Clock::now() + std::chrono::milliseconds(500)};
                }
            }
        }
    }
    for (const Held& one : held)
        if (one.socket >= 0)
            ::close(one.socket);
}

} // namespace lumetra::test
