#pragma once

#include "protocol/BasePcbResponse.h"
#include "protocol/RecordJson.h"
#include "protocol/SnippetRecord.h"
#include "server/http/Form.h"
#include "server/http/Transfer.h"

namespace lumetra::test {

struct ApiReply : server::HttpResponse {
    /// The envelope's error code (0 for none), or the HTTP status when that is not 200.
    int code() const;
    QByteArray header(QByteArrayView name) const;

    /// The envelope's data; throws when there is an error or no data.
    json::value data() const;
    template <typename T>
    T as() const {
        return fromJson<T>(data()).value();
    }
};

/// Talks to the server without any of the application's code, and keeps its cookie. Every call blocks.
class ApiClient {
public:
    using Fields = server::Form::TextFields;

    static constexpr auto PASSWORD = "correct horse";

    explicit ApiClient(QString address);

    /// `path` may also be a whole address.
    ApiReply get(const QString& path, const Fields& query = {});
    ApiReply post(const QString& path, const Fields& form = {});
    ApiReply postBody(const QString& path, const QByteArray& body);
    server::Transfer& transfer() { return m_transfer; }
    /// What its sign-ins send as the device's id; new for each client.
    void setDeviceId(const QString& id) { m_deviceId = id; }

    ApiReply registerAs(const QString& email, const QString& password = PASSWORD);
    ApiReply signIn(const QString& email, const QString& password = PASSWORD, const Fields& more = {});

    /// Gives the uuid.
    QString createProject(const QString& name = "Blinker");
    ApiReply share(const QString& project, const QString& email, const QString& access);
    ApiReply push(const QString& project, const QString& snippetUuid, const QString& text = "{}");
    /// Fetched page by page.
    std::vector<SnippetRecord> history(const QString& project, qint64 after = 0);
    QByteArray heartbeat(const QString& project, qint64 lastCommitMillis);

private:
    QString urlOf(const QString& path) const;

    QString m_address;
    QString m_deviceId;
    server::Transfer m_transfer;
};

} // namespace lumetra::test
