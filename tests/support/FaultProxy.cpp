#include "support/FaultProxy.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrlQuery>

#include <stdexcept>

namespace lumetra::test {

namespace {

constexpr QByteArrayView END_OF_HEAD = "\r\n\r\n";

QByteArray bodyOf(const QByteArray& message) {
    return message.mid(message.indexOf(END_OF_HEAD) + END_OF_HEAD.size());
}

/// Calls `handler` with each whole HTTP message that arrives. Neither side sends chunks.
void readMessages(QTcpSocket* socket, std::function<void(const QByteArray&)> handler) {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, handler, buffer = QByteArray()]() mutable {
        static const QRegularExpression contentLength(R"((?i)\ncontent-length:\s*(\d+))");
        buffer += socket->readAll();
        const qsizetype headSize = buffer.indexOf(END_OF_HEAD);
        if (headSize < 0)
            return;
        const qsizetype bodySize = contentLength.match(QString::fromLatin1(buffer.left(headSize))).captured(1).toInt();
        if (buffer.size() >= headSize + END_OF_HEAD.size() + bodySize)
            handler(std::exchange(buffer, {}));
    });
}

void send(const QPointer<QTcpSocket>& client, const QByteArray& reply) {
    if (client && client->isOpen())
        client->write(reply);
}

void hangUp(const QPointer<QTcpSocket>& client) {
    if (client)
        client->abort();
}

} // namespace

QString FaultProxy::Exchange::parameter(const QString& name) const {
    return QUrlQuery(QString::fromLatin1(parameters)).queryItemValue(name, QUrl::FullyDecoded);
}

FaultProxy::FaultProxy(const QString& serverUrl) : m_servers{QUrl(serverUrl)} {
    if (!m_listener.listen(QHostAddress::LocalHost))
        throw std::runtime_error("The fault proxy cannot listen");
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* client = m_listener.nextPendingConnection())
            readMessages(client, [this, client](const QByteArray& request) { handle(client, request); });
    });
}

FaultProxy::~FaultProxy() = default;

QString FaultProxy::url() const {
    QUrl url = m_servers.front();
    url.setPort(m_listener.serverPort());
    return url.toString();
}

void FaultProxy::addServer(const QString& serverUrl) {
    m_servers.emplace_back(serverUrl);
}

void FaultProxy::inject(Fault fault, const QByteArray& path, int count) {
    m_rules.push_back({path, count, fault, {}});
}

void FaultProxy::answer(const QByteArray& path, int status, const QByteArray& body, int count) {
    const QString head = QString("HTTP/1.1 %1 Canned\r\nContent-Length: %2\r\n\r\n").arg(status).arg(body.size());
    m_rules.push_back({path, count, Fault::None, head.toLatin1() + body});
}

void FaultProxy::release() {
    for (const auto& goOn : std::exchange(m_held, {}))
        goOn();
}

void FaultProxy::heal() {
    m_rules.clear();
    m_chooser = {};
    release();
}

std::vector<FaultProxy::Exchange> FaultProxy::exchanges(const QByteArray& path) const {
    std::vector<Exchange> matching;
    std::ranges::copy_if(m_exchanges, std::back_inserter(matching),
                         [&](const Exchange& exchange) { return exchange.path.endsWith(path); });
    return matching;
}

void FaultProxy::handle(const QPointer<QTcpSocket>& client, const QByteArray& request) {
    const QByteArrayList target = request.left(request.indexOf('\r')).split(' ').value(1).split('?');
    const size_t index = m_exchanges.size();
    Exchange& exchange = m_exchanges.emplace_back(Exchange{
        .path = target.value(0), .parameters = target.value(1) + '&' + bodyOf(request), .server = m_nextServer++});
    exchange.server %= m_servers.size();

    const auto rule =
        std::ranges::find_if(m_rules, [&](const Rule& r) { return r.count != 0 && exchange.path.endsWith(r.path); });
    if (rule != m_rules.end()) {
        if (rule->count != ALWAYS)
            --rule->count;
        if (!rule->cannedReply.isEmpty()) {
            send(client, rule->cannedReply);
            return;
        }
        exchange.fault = rule->fault;
    } else if (m_chooser) {
        exchange.fault = m_chooser(exchange);
    }

    if (exchange.fault == Fault::DropRequest)
        hangUp(client);
    else if (exchange.fault == Fault::HoldRequest)
        m_held.emplace_back([=, this] { forward(client, request, index); });
    else
        forward(client, request, index);
}

void FaultProxy::forward(const QPointer<QTcpSocket>& client, const QByteArray& request, size_t exchange) {
    auto* server = new QTcpSocket(this);
    connect(server, &QTcpSocket::errorOccurred, server, [server, client] {
        hangUp(client);
        server->deleteLater();
    });
    readMessages(server, [this, server, client, exchange](const QByteArray& reply) {
        server->disconnect(server);
        server->deleteLater();
        m_exchanges[exchange].reply = bodyOf(reply);
        if (m_replyWatcher)
            m_replyWatcher(m_exchanges[exchange]);
        if (m_exchanges[exchange].fault == Fault::DropReply)
            hangUp(client);
        else if (m_exchanges[exchange].fault == Fault::HoldReply)
            m_held.emplace_back([client, reply] { send(client, reply); });
        else
            send(client, reply);
    });
    const QUrl& target = m_servers[m_exchanges[exchange].server];
    server->connectToHost(target.host(), quint16(target.port()));
    server->write(request);
}

} // namespace lumetra::test
