#include "support/ScriptedServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace lumetra::test {

ScriptedServer::ScriptedServer() {
    m_listener.listen(QHostAddress::LocalHost);
    QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_listener.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
    });
}

QString ScriptedServer::address() const {
    return QString("http://127.0.0.1:%1").arg(m_listener.serverPort());
}

QByteArrayList ScriptedServer::paths() const {
    QByteArrayList paths;
    for (const Request& request : requests)
        paths << request.path;
    return paths;
}

void ScriptedServer::serve(QTcpSocket& socket) {
    static const QRegularExpression head(R"(^(\w+) /([^? ]*)\??(\S*) HTTP/1.1\r\n((?s).*?\r\n)\r\n)");
    static const QRegularExpression contentLength(R"((?i)content-length: (\d+))");

    const auto match = head.match(QString::fromLatin1(socket.peek(socket.bytesAvailable())));
    const int bodySize = contentLength.match(match.captured(4)).captured(1).toInt();
    if (!match.hasMatch() || socket.bytesAvailable() < match.capturedLength() + bodySize)
        return;

    socket.skip(match.capturedLength());
    const auto part = [&match](int index) { return match.captured(index).toLatin1(); };
    requests.append({part(1), part(2), part(3), part(4), socket.read(bodySize)});

    const Reply reply = answer(requests.last());
    socket.write("HTTP/1.1 " + QByteArray::number(reply.status) +
                 " Scripted\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body);
}

} // namespace lumetra::test
