#include "platform/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>

namespace lumetra {

namespace {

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

    QNetworkReply* reply =
        request.method == RequestMethod::POST ? m_manager->post(outgoing, request.body) : m_manager->get(outgoing);
    connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] { done(responseOf(*reply)); });
}

void HttpClient::clearCookies() {
    m_manager->setCookieJar(new QNetworkCookieJar);
}

QByteArray HttpClient::escape(const QString& value) {
    return QUrl::toPercentEncoding(value);
}

} // namespace lumetra
