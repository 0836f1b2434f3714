/*
 * Checks the HTTP client against a local server whose replies are chosen by words in the request's
 * path: a good reply, a refusal, a reply cut short, a dropped connection or silence. Each request
 * goes through send(), which waits for the reply, while the server records what it received. The
 * tests compare both sides: what the client reports, and what it really sent, including cookies
 * and repeats.
 */
#include "platform/HttpClient.h"

#include "support/Printers.h"
#include "support/Wait.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace std::chrono_literals;

namespace lumetra {
namespace {

/// Talks to a socket that misbehaves as the request's path says, which no real server can be asked to do.
class Http : public testing::Test {
protected:
    Http() {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
        });
    }

    // Text without a request line is skipped, such as a body that arrives apart from its headers,
    // so that one request is recorded once. A path that matches none of the words, such as
    // "/silent", gets no answer and the connection stays open.
    void answer(QTcpSocket& socket) {
        const QByteArray text = socket.readAll();
        if (!text.contains(" HTTP/1.1"))
            return;
        received << text;
        if (text.contains("/ok"))
            socket.write("HTTP/1.1 200 OK\r\nSet-Cookie: id=7\r\nContent-Length: 2\r\n\r\nhi");
        if (text.contains("/refuse"))
            socket.write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 2\r\n\r\nno");
        // Promises 20 bytes and sends 4, so the reply is incomplete when the connection closes
        // below.
        if (text.contains("/cut"))
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\nhalf");
        // disconnectFromHost() first sends what is still waiting to be written, so the half reply
        // does reach the client.
        if (text.contains("/cut") || text.contains("/drop"))
            socket.disconnectFromHost();
    }

    HttpRequest request(const QByteArray& path, RequestMethod method = RequestMethod::GET) const {
        return {.method = method, .url = "http://127.0.0.1:" + QByteArray::number(listener.serverPort()) + path};
    }

    // Makes the asynchronous call a blocking one. If no reply comes in time, the expectation fails
    // and a default response is returned, so the calling test can go on.
    HttpResponse send(const HttpRequest& request) {
        std::optional<HttpResponse> response;
        QObject context;
        client.send(request, &context, [&](const HttpResponse& reply) { response = reply; });
        EXPECT_TRUE(test::waitUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse{});
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    QTcpServer listener;
    QByteArrayList received;
    HttpClient client;
};

TEST_F(Http, KeepsCookiesUntilClearedAndPassesErrorStatusesOn) {
    EXPECT_EQ(send(request("/ok?a=" + HttpClient::escape("x+y/[z]=&"))).body, "hi");
    EXPECT_TRUE(received.last().startsWith("GET /ok?a=x%2By%2F%5Bz%5D%3D%26 "));
    // The reply to "/ok" set the cookie that this request must carry, so the order of the two
    // matters. The status 401 must come through as a reply and not as a failure to get one.
    EXPECT_EQ(send(request("/refuse", RequestMethod::POST)).status, 401);
    EXPECT_TRUE(received.last().contains("Cookie: id=7"));
    client.clearCookies();
    send(request("/refuse"));
    EXPECT_FALSE(received.last().contains("Cookie"));
}

TEST_F(Http, SilenceAndHalfRepliesAreNoReplyAndTheirTextsHoldNoQuery) {
    HttpRequest silent = request("/silent?secret");
    silent.timeout = 200ms;
    // Three ways to get no whole reply: silence until the timeout of 200 ms, a connection closed
    // after 4 of 20 bytes, and a port where no server is expected to listen. Each must give an
    // error text that leaves the query out.
    for (const HttpRequest& failing :
         {silent, request("/cut?secret"), HttpRequest{.url = "http://127.0.0.1:1/?secret"}}) {
        const HttpResponse response = send(failing);
        EXPECT_FALSE(response.arrived());
        EXPECT_FALSE(response.errorText.isEmpty() || response.errorText.contains("secret")) << response.errorText;
    }
}

TEST_F(Http, AnAtMostOnceRequestIsNotSentAgainWhenItsReplyIsLost) {
    for (const auto& [method, body] :
         {std::pair{RequestMethod::GET, ""}, {RequestMethod::POST, ""}, {RequestMethod::POST, "a=1"}}) {
        // HTTP clients commonly repeat a request when a kept connection closes before the reply.
        // The round with a used connection therefore first gets a good answer, which leaves a
        // connection open for the dropped request to use.
        for (const bool onUsedConnection : {false, true}) {
            if (onUsedConnection) {
                HttpRequest answered = request("/ok", method);
                answered.atMostOnce = true;
                EXPECT_EQ(send(answered).body, "hi");
            }
            // Forgets the request that opened the connection, so that the count below covers the
            // dropped one alone.
            received.clear();
            HttpRequest dropped = request("/drop", method);
            dropped.body = body;
            dropped.atMostOnce = true;
            EXPECT_FALSE(send(dropped).arrived());
            EXPECT_EQ(received.size(), 1) << received.first().toStdString();
        }
    }
}

} // namespace
} // namespace lumetra
