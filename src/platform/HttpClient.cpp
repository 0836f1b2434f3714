#include "platform/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>

namespace lumetra {

namespace {

/// Qt has no switch for its silent resending, but it gives up on a request whose body it cannot rewind.
class OneWayBody : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : m_bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return m_bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min(maxSize, size() - pos());
        std::copy_n(m_bytes.constData() + pos(), count, data);
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

HttpResponse responseOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt reports error statuses as errors too, but with codes from here on; below lie the failures of the connection,
    // which can strike after the status line has arrived.
    const bool complete =
        reply.error() == QNetworkReply::NoError || reply.error() >= QNetworkReply::ContentAccessDenied;
    if (status != 0 && complete)
        return {status, reply.readAll()};

    // Not `errorString`, which can quote the address.
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return {.errorText = "Connection refused"};
    case QNetworkReply::HostNotFoundError:
        return {.errorText = "Host not found"};
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return {.errorText = "Request timed out"};
    case QNetworkReply::SslHandshakeFailedError:
        return {.errorText = "Secure connection failed"};
    default:
        return {.errorText = QString("Connection failed (%1)").arg(int(reply.error()))};
    }
}

} // namespace

QString HttpRequest::urlWithoutQuery() const {
    return QString::fromUtf8(url).section('?', 0, 0);
}

HttpClient::HttpClient() : m_manager(new QNetworkAccessManager(this)) {
    m_manager->setAutoDeleteReplies(true);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request, QObject* context, Callback done) {
    QNetworkRequest outgoing(QUrl::fromEncoded(request.url));
    outgoing.setTransferTimeout(int(request.timeout.count()));
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (request.method == RequestMethod::POST)
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);

    const bool isPost = request.method == RequestMethod::POST;
    QNetworkReply* reply = nullptr;
    if (request.atMostOnce) {
        auto* body = new OneWayBody(request.body);
        reply = m_manager->sendCustomRequest(outgoing, isPost ? "POST" : "GET", body);
        body->setParent(reply);
    } else {
        reply = isPost ? m_manager->post(outgoing, request.body) : m_manager->get(outgoing);
    }
    connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] { done(responseOf(*reply)); });
}

void HttpClient::clearCookies() {
    m_manager->setCookieJar(new QNetworkCookieJar);
}

void HttpClient::setCookie(const QString& url, const QByteArray& name, const QByteArray& value) {
    const QUrl address(url);
    QNetworkCookie cookie(name, value);
    cookie.setPath(address.path().isEmpty() ? "/" : address.path());
    cookie.setHttpOnly(true);
    m_manager->cookieJar()->setCookiesFromUrl({cookie}, address);
}

QByteArray HttpClient::escape(const QString& value) {
    return QUrl::toPercentEncoding(value);
}

} // namespace lumetra
