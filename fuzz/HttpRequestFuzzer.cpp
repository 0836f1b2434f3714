#include "FuzzInput.h"
#include "server/http/Form.h"
#include "server/http/HttpServer.h"

#include <QScopeGuard>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

// The bytes as what a peer sends to the server on one connection. The server parses them as it does all requests, and
// the handler decodes what the routes decode: the query, the form of the body and the cookie. The bytes are also
// decoded as a form on their own, which must encode to what decodes the same.

namespace lumetra::server {
namespace {

class DecodingHandler : public HttpHandler {
public:
    qsizetype bodyLimit(const HttpRequest&) const override { return 64 * 1024; }
    HttpResponse refuseOversized(const HttpRequest&) const override { return HttpResponse::text("Too large.", 413); }
    void handle(HttpRequest request, Respond respond) override {
        const auto query = Form::decode(request.query);
        const auto form = Form::decode(request.body);
        request.cookie("session");
        respond(HttpResponse::text(query && form ? "Decoded." : "Not decoded.", query && form ? 200 : 400));
    }
};

/// One server for the whole run, on a thread of its own.
struct RunningServer {
    HttpServer server{{.port = 0, .idleSeconds = 5}};
    DecodingHandler handler;
    std::thread thread{[this] { server.run(handler); }};
    sockaddr_in address{};

    RunningServer() {
        const QUrl origin(server.origin());
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(origin.port()));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    }
};

/// Sends the bytes, ends the sending side and reads until the server closes.
void converse(const sockaddr_in& address, std::string_view bytes) {
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    LUMETRA_FUZZ_REQUIRE(peer >= 0);
    // Reset rather than closed, so that a long run does not use up the ports with closed connections.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    const auto closing = qScopeGuard([peer] { close(peer); });
    // libFuzzer's timer interrupts the calls, which then go on.
    int connected;
    while ((connected = connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address)) != 0 &&
           (errno == EINTR || errno == EALREADY)) {
    }
    LUMETRA_FUZZ_REQUIRE(connected == 0 || errno == EISCONN);
    // The server must answer or close well within its idle time.
    const timeval patience{.tv_sec = 20, .tv_usec = 0};
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t written = send(peer, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        sent += size_t(written);
    }
    shutdown(peer, SHUT_WR);
    char reply[16 * 1024];
    for (;;) {
        const ssize_t received = recv(peer, reply, sizeof reply, 0);
        if (received == 0 || (received < 0 && errno == ECONNRESET))
            return;
        if (received < 0 && errno != EINTR) {
            fprintf(stderr, "Cannot read the reply: %s\n", strerror(errno));
            abort();
        }
    }
}

} // namespace
} // namespace lumetra::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumetra::server;
    // Stopped before the process ends, as the thread must not outlive what it uses.
    static RunningServer& running = []() -> RunningServer& {
        static RunningServer server;
        std::atexit([] {
            server.server.stop();
            server.thread.join();
        });
        return server;
    }();
    converse(running.address, lumetra::FuzzInput::text(data, size));

    if (const auto fields = Form::decode(lumetra::FuzzInput::bytes(data, size))) {
        Form::TextFields texts;
        for (const auto& [name, value] : *fields) {
            if (!name.isValidUtf8() || !value.isValidUtf8())
                return 0;
            texts.append({QString::fromUtf8(name), QString::fromUtf8(value)});
        }
        const auto again = Form::decode(Form::encode(texts));
        LUMETRA_FUZZ_REQUIRE(again);
        LUMETRA_FUZZ_REQUIRE(*again == *fields);
    }
    return 0;
}
