#include "server/http/HttpServer.h"

#include "base/PcbLog.h"
#include "server/http/Holders.h"

#include <QScopeGuard>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <sys/resource.h>

#include <array>
#include <atomic>
#include <thread>

namespace lumetra::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Parser = http::request_parser<http::buffer_body>;
using namespace std::chrono_literals;

constexpr auto LOGTAG = "HttpServer";

constexpr int HEAD_LIMIT = 32 * 1024;
constexpr qsizetype READ_SIZE = qsizetype(64) * 1024;
/// What unfinished bodies may hold in memory: all together, and one peer's. Those of up to `READ_SIZE` always get
/// through. A peer's part is as large as the largest body that a route takes. When all is held, the peer that holds
/// the most gives way, so that those who hold little, or come anew, get through.
constexpr qsizetype BODY_BUDGET = qsizetype(512) * 1024 * 1024;
constexpr qsizetype PEER_BUDGET = BODY_BUDGET / 4;
/// Beyond its first `READ_SIZE`, a body must bring this much a second, counted over all that it brought since, though
/// it may fall behind by the time that `Options::slowBodySeconds` gives; else it is cut off: held in memory by a
/// trickle, it would keep everybody else's uploads out. It is far below the slowest mobile link, and at this rate a
/// body of more than a megabyte would not have come within `LONGEST_UPLOAD` anyway.
constexpr qsizetype SLOWEST_BODY_RATE = 1024;
constexpr auto LONGEST_UPLOAD = 15min;
constexpr auto LONGEST_LINGER = 10s;
constexpr auto LONGEST_STOP = 10s;
/// Reading and writing thousands of requests a second is more than one thread can do.
constexpr size_t NETWORK_THREADS = 4;
/// Descriptors kept for the database, the files and the programs that read pictures, beside the connections.
constexpr rlim_t RESERVED_DESCRIPTORS = 256;
/// Of those, what connections that are taken but not yet counted, or given up but not yet closed, may use.
constexpr int UNCOUNTED_SOCKETS = 64;

enum class Reading { Complete, Malformed, Oversized, Overloaded, TooSlow };

QByteArray toBytes(beast::string_view text) {
    return {text.data(), qsizetype(text.size())};
}

beast::string_view toView(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

struct Peer {
    QString address;
    QString sender;
    /// What one owner commonly has many addresses of: an IPv4 /24, an IPv6 /48.
    QString network;
};

QString v6Prefix(const asio::ip::address_v6& address, int bytes) {
    asio::ip::address_v6::bytes_type prefix = address.to_bytes();
    std::fill(prefix.begin() + bytes, prefix.end(), 0);
    return QString::fromStdString(asio::ip::make_address_v6(prefix).to_string()) + '/' + QString::number(bytes * 8);
}

Peer peerOf(asio::ip::address address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    if (address.is_v4()) {
        const QString v4 = QString::fromStdString(address.to_string());
        return {v4, v4, networkOf(v4)};
    }
    const asio::ip::address_v6 v6 = address.to_v6();
    const QString sender = v6Prefix(v6, 8);
    return {QString::fromStdString(v6.to_string()), sender, networkOf(sender)};
}

/// All but what the server keeps for other uses: the connections are what a client can take in numbers.
ConnectionHolders::Limits connectionLimits(int configured) {
    rlim_t descriptors = 1024;
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0)
        descriptors = std::min<rlim_t>(files.rlim_cur, 1 << 24);
    const int total = configured > 0 ? configured : int(std::max(descriptors / 2, descriptors - RESERVED_DESCRIPTORS));
    return {.total = total, .ofPeer = std::max(1, total / 2), .ofNetwork = std::max(1, total * 3 / 4)};
}

/// What another thread may do to a connection, only ever on the connection's own thread and while it lives.
struct ConnectionHandle {
    beast::tcp_stream* stream = nullptr;
    bool isIdle = false;
    /// Given up just as it began a request, which it answers before it closes.
    bool isGivenUp = false;
};

/// What another thread may do to a body that is being read, only ever on the connection's own thread and while the
/// body is read.
struct BodyHandle {
    beast::tcp_stream* stream = nullptr;
    bool isCut = false;
    bool isLate = false;
    /// Counts the reads, so that a timer of an earlier one does nothing.
    quint64 read = 0;
};

/// A connection as the holders know it.
struct Holding {
    ConnectionHolders& holders;
    quint64 id;
    std::shared_ptr<ConnectionHandle> handle;

    void setIdle(bool isIdle) const {
        handle->isIdle = isIdle;
        holders.setIdle(id, isIdle);
    }
};

HttpRequest headOf(const Parser& parser, const Peer& peer) {
    const auto& message = parser.get();
    const QByteArray target = toBytes(message.target());
    const qsizetype mark = target.indexOf('?');
    HttpRequest request{
        .method = toBytes(message.method_string()), .path = target, .peer = peer.address, .sender = peer.sender};
    if (mark >= 0) {
        request.path = target.left(mark);
        request.query = target.mid(mark + 1);
    }
    for (const auto& field : message)
        request.headers.append({toBytes(field.name_string()), toBytes(field.value())});
    return request;
}

/// Whether the peer sent something that is not HTTP, as opposed to going away or silent.
bool isMalformed(const beast::error_code& error) {
    return error.category() == make_error_code(http::error::bad_method).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

} // namespace

class HttpServer::Implementation {
public:
    explicit Implementation(const Options& options)
        : m_idleTime(options.idleSeconds), m_slowBodyTime(options.slowBodySeconds),
          m_connectionHolders(connectionLimits(options.maxConnections)) {
        if (!options.certificateFile.isEmpty())
            loadCertificate(options);
        listen(options);
    }

    QString origin() const {
        const QString host = QString::fromStdString(m_endpoint.address().to_string());
        return formatText("{0}://{1}:{2}", m_tls ? "https" : "http",
                          m_endpoint.address().is_v6() ? QString('[' + host + ']') : host, m_endpoint.port());
    }

    void stopOnTerminationSignals() {
        m_signals.add(SIGTERM);
        m_signals.add(SIGINT);
        m_signals.async_wait([this](beast::error_code, int) { stop(); });
    }

    void run(HttpHandler& handler) {
        m_handler = &handler;
        std::vector<std::jthread> threads;
        for (asio::io_context& connections : m_connections) {
            threads.emplace_back([&connections] {
                const auto busy = asio::make_work_guard(connections);
                connections.run();
            });
        }
        asio::co_spawn(m_io, accept(), asio::detached);
        m_io.run();
        for (asio::io_context& connections : m_connections)
            connections.stop();
    }

    void stop() { asio::co_spawn(m_io, finish(), asio::detached); }

private:
    void loadCertificate(const Options& options) {
        m_tls.emplace(asio::ssl::context::tls_server);
        SSL_CTX_set_min_proto_version(m_tls->native_handle(), TLS1_2_VERSION);
        beast::error_code error;
        m_tls->use_certificate_chain_file(options.certificateFile.toStdString(), error);
        if (!error)
            m_tls->use_private_key_file(options.keyFile.toStdString(), asio::ssl::context::pem, error);
        if (error)
            throw std::runtime_error("cannot use the TLS certificate and key: " + error.message());
    }

    void listen(const Options& options) try {
        tcp::resolver resolver(m_io);
        const tcp::endpoint wanted =
            *resolver.resolve(options.host.toStdString(), std::to_string(options.port)).begin();
        m_acceptor = tcp::acceptor(m_io, wanted);
        m_endpoint = m_acceptor.local_endpoint();
    } catch (const boost::system::system_error& failure) {
        throw std::runtime_error(
            formatText("cannot listen on {0}:{1}: {2}", options.host, options.port, failure.code().message())
                .toStdString());
    }

    awaitable<void> pause(Clock::duration duration) {
        asio::steady_timer timer(m_io, duration);
        co_await timer.async_wait(use_awaitable);
    }

    awaitable<void> accept() {
        for (size_t turn = 0; m_acceptor.is_open(); ++turn) {
            // A connection counts once its own thread has taken it, and those given up close there too: while too
            // many have not, no more are taken, lest the descriptors that the server keeps for other uses run out.
            while (m_sockets > m_connectionHolders.limits().total + UNCOUNTED_SOCKETS && m_acceptor.is_open())
                co_await pause(1ms);
            asio::io_context& connections = m_connections[turn % m_connections.size()];
            beast::error_code error;
            tcp::socket socket =
                co_await m_acceptor.async_accept(connections, asio::redirect_error(use_awaitable, error));
            if (!error) {
                ++m_sockets;
                // A connection that fails ends with an exception, which concerns nobody else.
                asio::co_spawn(connections, connect(connections, beast::tcp_stream(std::move(socket))), asio::detached);
            } else if ((error == asio::error::no_descriptors ||
                        error == boost::system::errc::too_many_files_open_in_system) &&
                       m_connectionHolders.giveUpIdle()) {
                // The descriptor comes free once the connection's own thread has closed it.
                co_await pause(2ms);
            } else if (m_acceptor.is_open()) {
                PcbLog::w(LOGTAG, "cannot accept a connection: {0}", error.message());
                co_await pause(200ms);
            }
        }
    }

    awaitable<void> finish() {
        m_isStopping = true;
        m_acceptor.close();
        const auto deadline = Clock::now() + LONGEST_STOP;
        while (m_requestsUnderWay > 0 && Clock::now() < deadline)
            co_await pause(5ms);
        m_io.stop();
    }

    /// `connections` is the context that runs the connection, where each of its replies resumes it.
    awaitable<void> connect(asio::io_context& connections, beast::tcp_stream stream) {
        const auto closed = qScopeGuard([&] { --m_sockets; });
        stream.socket().set_option(tcp::no_delay(true));
        const Peer peer = peerOf(stream.socket().remote_endpoint().address());
        auto handle = std::make_shared<ConnectionHandle>(ConnectionHandle{.stream = &stream, .isIdle = false});
        const std::optional<quint64> id = m_connectionHolders.open(peer.sender, peer.network, [&connections, handle] {
            asio::post(connections, [handle] {
                if (handle->stream && handle->isIdle)
                    handle->stream->close();
                handle->isGivenUp = true;
            });
        });
        if (!id) {
            PcbLog::i(LOGTAG, "Refused a connection of {0}: none that could give way was idle.", peer.sender);
            co_return;
        }
        const Holding holding{m_connectionHolders, *id, handle};
        const auto ended = qScopeGuard([&] {
            handle->stream = nullptr;
            m_connectionHolders.close(*id);
        });
        if (m_tls) {
            asio::ssl::stream<beast::tcp_stream&> secured(stream, *m_tls);
            stream.expires_after(m_idleTime);
            holding.setIdle(true);
            co_await secured.async_handshake(asio::ssl::stream_base::server, use_awaitable);
            co_await converse(connections, secured, peer, holding);
        } else {
            co_await converse(connections, stream, peer, holding);
        }
        holding.setIdle(true);
        co_await linger(stream);
    }

    /// Closing with unread input resets the connection, and the peer would never see why it was refused.
    awaitable<void> linger(beast::tcp_stream& stream) {
        stream.socket().shutdown(tcp::socket::shutdown_send);
        stream.expires_after(LONGEST_LINGER);
        std::vector<char> discarded(READ_SIZE);
        for (beast::error_code error; !error;)
            co_await stream.async_read_some(asio::buffer(discarded), asio::redirect_error(use_awaitable, error));
    }

    template <typename Stream>
    awaitable<void> converse(asio::io_context& connections, Stream& stream, const Peer& peer, const Holding& holding) {
        // The limit keeps an endless chunk header from filling the memory.
        beast::flat_buffer buffer(4 * READ_SIZE);
        for (bool keepAlive = true; keepAlive;) {
            Parser parser;
            parser.header_limit(HEAD_LIMIT);
            parser.body_limit(std::numeric_limits<std::uint64_t>::max());
            beast::error_code error;
            beast::get_lowest_layer(stream).expires_after(m_idleTime);
            holding.setIdle(buffer.size() == 0);
            co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
            holding.setIdle(false);
            if (error && !isMalformed(error))
                throw beast::system_error(error);

            std::optional<quint64> body;
            ++m_requestsUnderWay;
            const auto release = qScopeGuard([&] {
                --m_requestsUnderWay;
                if (body)
                    m_bodyHolders.close(*body);
            });

            HttpRequest request;
            Reading reading = Reading::Malformed;
            if (!error) {
                request = headOf(parser, peer);
                reading = co_await readBody(connections, stream, buffer, parser, peer, request, body);
            }
            HttpResponse response;
            if (reading == Reading::Complete)
                response = co_await ask(connections, request);
            else
                response = refuse(reading, request);
            keepAlive =
                reading == Reading::Complete && parser.keep_alive() && !m_isStopping && !holding.handle->isGivenUp;
            if (request.method == "HEAD")
                response.body.clear();
            co_await write(stream, response, keepAlive);
        }
    }

    template <typename Stream>
    awaitable<Reading> readBody(asio::io_context& connections, Stream& stream, beast::flat_buffer& buffer,
                                Parser& parser, const Peer& peer, HttpRequest& request,
                                std::optional<quint64>& heldBody) {
        if (parser.is_done())
            co_return Reading::Complete;
        const qsizetype limit = m_handler->bodyLimit(request);
        if (parser.content_length().value_or(0) > std::uint64_t(limit))
            co_return Reading::Oversized;
        if (request.header("Expect").toLower() == "100-continue") {
            const std::string_view goAhead = "HTTP/1.1 100 Continue\r\n\r\n";
            co_await asio::async_write(stream, asio::buffer(goAhead), use_awaitable);
        }

        auto handle = std::make_shared<BodyHandle>(BodyHandle{.stream = &beast::get_lowest_layer(stream)});
        const auto ended = qScopeGuard([&] { handle->stream = nullptr; });
        heldBody = m_bodyHolders.open(peer.sender, peer.network, [&connections, handle] {
            asio::post(connections, [handle] {
                if (handle->stream && !std::exchange(handle->isCut, true))
                    handle->stream->cancel();
            });
        });
        qsizetype heldBytes = 0;
        const auto deadline = Clock::now() + LONGEST_UPLOAD;
        std::optional<Clock::time_point> ratedSince;
        // Expiring would close the connection before the peer is told why.
        beast::get_lowest_layer(stream).expires_never();
        asio::steady_timer timer(connections);
        std::vector<char> piece(std::min<size_t>(READ_SIZE, parser.content_length().value_or(READ_SIZE)));
        buffer.reserve(piece.size());
        while (!parser.is_done()) {
            auto& body = parser.get().body();
            body.data = piece.data();
            body.size = piece.size();
            beast::error_code error;
            auto due = std::min(Clock::now() + m_idleTime, deadline);
            if (ratedSince) {
                const auto owed = std::chrono::milliseconds((heldBytes - READ_SIZE) * 1000 / SLOWEST_BODY_RATE);
                due = std::min(due, *ratedSince + m_slowBodyTime + owed);
            }
            timer.expires_at(due);
            timer.async_wait([handle, read = ++handle->read](beast::error_code expiry) {
                if (!expiry && handle->read == read && handle->stream && !std::exchange(handle->isLate, true))
                    handle->stream->cancel();
            });
            co_await http::async_read_some(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
            ++handle->read;
            timer.cancel();
            if (handle->isCut)
                co_return Reading::Overloaded;
            if (handle->isLate) {
                PcbLog::i(LOGTAG, "Cut off a body that came too slowly.");
                co_return Reading::TooSlow;
            }
            if (error && error != http::error::need_buffer) {
                if (!isMalformed(error))
                    throw beast::system_error(error);
                co_return Reading::Malformed;
            }

            const auto received = qsizetype(piece.size() - body.size);
            request.body.append(piece.data(), received);
            if ((heldBytes += received) > limit)
                co_return Reading::Oversized;
            if (heldBytes > READ_SIZE && !ratedSince)
                ratedSince = Clock::now();
            // A body that is refused or cut off gives its bytes back at once, lest others be refused for it too.
            if (!m_bodyHolders.add(*heldBody, received)) {
                request.body.clear();
                co_return Reading::Overloaded;
            }
        }
        m_bodyHolders.complete(*heldBody);
        co_return Reading::Complete;
    }

    HttpResponse refuse(Reading reading, const HttpRequest& head) const {
        if (reading == Reading::Oversized)
            return m_handler->refuseOversized(head);
        HttpResponse response = reading == Reading::Malformed ? HttpResponse::text("Malformed request.", 400)
                                : reading == Reading::TooSlow
                                    ? HttpResponse::text("The body of the request came too slowly.", 408)
                                    : HttpResponse::text("Too many uploads at once.", 503);
        PcbLog::i(LOGTAG, "{0} {1}", response.status, QString::fromLatin1(response.body));
        return response;
    }

    awaitable<HttpResponse> ask(asio::io_context& connections, HttpRequest& request) {
        auto start = [this, &connections, &request](auto completion) {
            auto resume = std::make_shared<decltype(completion)>(std::move(completion));
            m_handler->handle(request, [&connections, resume](HttpResponse response) {
                asio::post(connections, [resume = std::move(*resume), response = std::move(response)]() mutable {
                    resume(std::move(response));
                });
            });
        };
        // The analyzer cannot follow the coroutine's resumption, which sets the frame's resume context before it runs
        // the frame, and so takes that context to be unset when the frame suspends.
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference)
        return asio::async_initiate<decltype(use_awaitable), void(HttpResponse)>(start, use_awaitable);
    }

    template <typename Stream>
    awaitable<void> write(Stream& stream, const HttpResponse& response, bool keepAlive) {
        http::response<http::span_body<const char>> message;
        message.result(unsigned(response.status));
        message.keep_alive(keepAlive);
        if (!response.contentType.isEmpty())
            message.set(http::field::content_type, toView(response.contentType));
        for (const auto& [name, value] : response.headers)
            message.insert(toView(name), toView(value));
        message.body() = {response.body.constData(), size_t(response.body.size())};
        message.prepare_payload();

        http::response_serializer<http::span_body<const char>> serializer(message);
        while (!serializer.is_done()) {
            beast::get_lowest_layer(stream).expires_after(m_idleTime);
            co_await http::async_write_some(stream, serializer, use_awaitable);
        }
    }

    // The connections live inside `m_connections` and use these until it is destroyed.
    std::chrono::seconds m_idleTime;
    std::chrono::seconds m_slowBodyTime;
    std::optional<asio::ssl::context> m_tls;
    HttpHandler* m_handler = nullptr;
    std::atomic_int m_requestsUnderWay = 0;
    std::atomic_bool m_isStopping = false;
    /// Taken and not yet closed.
    std::atomic_int m_sockets = 0;
    ConnectionHolders m_connectionHolders;
    BodyHolders m_bodyHolders{BODY_BUDGET, PEER_BUDGET, READ_SIZE};

    /// Each connection stays on one of these, and each of these on one thread of its own; the acceptor and the
    /// signals are on `m_io`, the calling thread's.
    std::array<asio::io_context, NETWORK_THREADS> m_connections{};
    asio::io_context m_io{1};
    tcp::acceptor m_acceptor{m_io};
    tcp::endpoint m_endpoint;
    asio::signal_set m_signals{m_io};
};

HttpServer::HttpServer(const Options& options) : m_implementation(std::make_unique<Implementation>(options)) {}

HttpServer::~HttpServer() = default;

QString HttpServer::origin() const {
    return m_implementation->origin();
}

void HttpServer::stopOnTerminationSignals() {
    m_implementation->stopOnTerminationSignals();
}

void HttpServer::run(HttpHandler& handler) {
    m_implementation->run(handler);
}

void HttpServer::stop() {
    m_implementation->stop();
}

} // namespace lumetra::server
