#pragma once

#include "base/Service.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

class QNetworkAccessManager;

namespace lumetra {

enum class RequestMethod { GET, POST };

struct HttpRequest {
    RequestMethod method = RequestMethod::GET;
    /// Complete and already escaped.
    QByteArray url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    /// Sent as a URL-encoded form unless a Content-Type header says otherwise.
    QByteArray body;
    /// The longest silence on the connection; zero waits for ever.
    std::chrono::milliseconds timeout{0};
    /// When a connection closes before the reply, the request is normally sent again at once on a new one. Set this
    /// where the server must not get it twice.
    bool atMostOnce = false;

    /// The form of the address that may be logged.
    QString urlWithoutQuery() const;
};

struct HttpResponse {
    /// 0 when no complete reply arrived.
    int status = 0;
    QByteArray body;
    /// Why there is no reply; never holds the address.
    QString errorText;

    bool arrived() const { return status != 0; }
};

/// HTTP with a cookie store.
class HttpClient : public QObject, public Service<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;

    /// Calls `done` later, never inside this call. When `context` is destroyed first the request still runs to its
    /// end, but nobody hears of it.
    void send(const HttpRequest& request, QObject* context, Callback done);

    void clearCookies();
    /// Sends the cookie, as though `url` had set it, to `url` and the addresses below it.
    void setCookie(const QString& url, const QByteArray& name, const QByteArray& value);

    /// A value as it must stand in a query or a form.
    static QByteArray escape(const QString& value);

private:
    QNetworkAccessManager* m_manager;
};

} // namespace lumetra
