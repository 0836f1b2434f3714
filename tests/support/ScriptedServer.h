#pragma once

#include <QTcpServer>

#include <functional>

namespace lumetra::test {

/// An HTTP server inside the test, on loopback. It stands in for an outside service, and gives the replies that our
/// own server cannot be made to give.
class ScriptedServer {
public:
    struct Request {
        QByteArray method;
        /// Without the leading slash.
        QByteArray path;
        QByteArray query;
        QByteArray headers;
        QByteArray body;
    };

    struct Reply {
        int status = 200;
        QByteArray body = "{}";
    };

    ScriptedServer();

    /// As in "http://127.0.0.1:40123".
    QString address() const;
    QByteArrayList paths() const;

    std::function<Reply(const Request&)> answer = [](const Request&) { return Reply{}; };
    QList<Request> requests;

private:
    void serve(QTcpSocket& socket);

    QTcpServer m_listener;
};

} // namespace lumetra::test
