#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace lumetra::test {

/// An HTTP proxy on loopback that loses, delays or fakes chosen exchanges with the real server. It works while the
/// test's event loop runs. Point `Configuration::serverUrl` at `url`.
///
/// Qt silently sends a request again when its connection closes without a reply, so losing one for good takes `ALWAYS`.
class FaultProxy : public QObject {
public:
    enum class Fault {
        None,
        /// The connection closes and the server never sees the request.
        DropRequest,
        /// The server carries the request out, and the connection closes instead of the reply.
        DropReply,
        /// The request, or its reply, waits for `release`.
        HoldRequest,
        HoldReply,
    };

    struct Exchange {
        /// As in "/pcbdev/v3/project/pushAction".
        QByteArray path;
        /// The query and the form, still escaped.
        QByteArray parameters;
        Fault fault = Fault::None;
        /// The body of the server's reply, once it has reached the proxy.
        std::optional<QByteArray> reply;
        /// Which server it goes to, numbered in the order in which they were added from 0.
        size_t server = 0;

        QString parameter(const QString& name) const;
    };

    static constexpr int ALWAYS = -1;

    /// `serverUrl` is the server's address with its context path.
    explicit FaultProxy(const QString& serverUrl);
    ~FaultProxy() override;

    QString url() const;
    /// Another server on the same database, with the same context path. Requests go to the servers in turn.
    void addServer(const QString& serverUrl);

    /// Strikes the next `count` requests whose path ends with `path`; the empty path matches all. The oldest matching
    /// rule decides.
    void inject(Fault fault, const QByteArray& path = {}, int count = ALWAYS);
    /// Answers such requests itself.
    void answer(const QByteArray& path, int status, const QByteArray& body, int count = ALWAYS);
    /// Decides for the requests that no rule matches, as a random test does.
    void setChooser(std::function<Fault(const Exchange&)> chooser) { m_chooser = std::move(chooser); }
    /// Hears of each reply that reaches the proxy, before it goes on or is dropped as its fault says.
    void setReplyWatcher(std::function<void(const Exchange&)> watcher) { m_replyWatcher = std::move(watcher); }

    /// Lets through what is being held, oldest first.
    void release();
    int heldCount() const { return int(m_held.size()); }
    /// Forgets the rules and the chooser, and releases.
    void heal();

    /// Every request so far whose path ends with `path`, in order of arrival.
    std::vector<Exchange> exchanges(const QByteArray& path = {}) const;
    int count(const QByteArray& path) const { return int(exchanges(path).size()); }

private:
    struct Rule {
        QByteArray path;
        int count;
        Fault fault;
        QByteArray cannedReply;
    };

    void handle(const QPointer<QTcpSocket>& client, const QByteArray& request);
    void forward(const QPointer<QTcpSocket>& client, const QByteArray& request, size_t exchange);

    std::vector<QUrl> m_servers;
    size_t m_nextServer = 0;
    QTcpServer m_listener;
    std::vector<Rule> m_rules;
    std::function<Fault(const Exchange&)> m_chooser;
    std::function<void(const Exchange&)> m_replyWatcher;
    std::vector<Exchange> m_exchanges;
    std::vector<std::function<void()>> m_held;
};

} // namespace lumetra::test
