#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace lumetra::server {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method;
    /// Path and query as they were sent, still percent-encoded.
    QByteArray path;
    QByteArray query;
    HttpHeaders headers;
    QByteArray body;
    /// The address of the other end.
    QString peer;
    /// Whom the limits per peer count: the address, but for IPv6 its /64, since a host is commonly given a whole /64
    /// and could otherwise count as many peers.
    QString sender;

    /// The first header of that name, in any letter case; empty when there is none.
    QByteArray header(QByteArrayView name) const;
    QByteArray cookie(QByteArrayView name) const;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    HttpHeaders headers;

    static HttpResponse text(const QByteArray& text, int status = 200) {
        return {status, "text/plain; charset=utf-8", text};
    }
};

/// The network of a sender, an IPv4 address or an IPv6 /64, by which the shares count too: its /24 or its /48. Anything
/// else is a network of its own.
QString networkOf(const QString& sender);

} // namespace lumetra::server
