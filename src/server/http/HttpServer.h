#pragma once

#include "server/http/HttpMessage.h"

#include <chrono>
#include <functional>
#include <memory>

namespace lumetra::server {

/// What answers the requests of an `HttpServer`. It is called on the network threads, at once, and must not block.
class HttpHandler {
public:
    /// Call it once, from any thread.
    using Respond = std::function<void(HttpResponse)>;

    virtual ~HttpHandler() = default;

    /// The most bytes that the body of a request with this head may have.
    virtual qsizetype bodyLimit(const HttpRequest& head) const = 0;
    /// The answer to a request whose body is over that limit.
    virtual HttpResponse refuseOversized(const HttpRequest& head) const = 0;
    virtual void handle(HttpRequest request, Respond respond) = 0;
};

/// HTTP/1.1, plain or over TLS. No peer can hold up another: all waiting is asynchronous and has a time-out.
class HttpServer {
public:
    struct Options {
        QString host = "127.0.0.1";
        /// 0 takes a free port.
        int port = 8080;
        /// PEM files; both empty for plain HTTP.
        QString certificateFile;
        QString keyFile;
        /// How long a peer may stay silent, or take for the head of a request.
        int idleSeconds = 60;
        /// Beyond its first 64 kB, an unfinished body must bring a kilobyte a second, but may fall behind by this many
        /// seconds; else it is answered 408 and cut off.
        int slowBodySeconds = 60;
        /// Connections open at once; 0 takes all the descriptors but a few hundred. One peer may hold half of them, and
        /// one network three quarters; beyond that, and when they run short, the idle connections of whoever holds
        /// the most are closed first.
        int maxConnections = 0;
    };

    /// Starts to listen, or throws `std::runtime_error`.
    explicit HttpServer(const Options& options);
    ~HttpServer();

    /// Scheme, host and the port in use, as in "http://127.0.0.1:8080".
    QString origin() const;

    void stopOnTerminationSignals();
    /// Serves on the calling thread until it is stopped and the requests under way are answered.
    void run(HttpHandler& handler);
    /// Safe on any thread.
    void stop();

private:
    class Implementation;
    std::unique_ptr<Implementation> m_implementation;
};

} // namespace lumetra::server
