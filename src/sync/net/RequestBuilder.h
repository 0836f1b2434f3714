#pragma once

#include "base/TextFormat.h"
#include "platform/HttpClient.h"

namespace lumetra {

/// Collects the parts of one request. Values are sent as `formatText` writes them: booleans as "True" and "False",
/// enumerations by name.
class RequestBuilder {
public:
    /// `path` is relative to the server address.
    static RequestBuilder get(const QString& path) { return RequestBuilder().setPath(path); }
    static RequestBuilder post(const QString& path) { return get(path).setMethod(RequestMethod::POST); }

    RequestBuilder& setMethod(RequestMethod method);
    RequestBuilder& setPath(const QString& path);
    /// A complete address, in place of the server address and the path.
    RequestBuilder& setAbsolutePath(const QString& url);
    RequestBuilder& setTimeout(std::chrono::milliseconds timeout);

    /// The values of a repeated name stay together, at the place of the first.
    RequestBuilder& addUrlParam(const char* name, const FormatArgument& value);
    RequestBuilder& addFormBody(const char* name, const FormatArgument& value);
    RequestBuilder& addHeader(const char* name, const QString& value);

    /// What log lines call this request; never holds a query.
    QString logName() const;

    HttpRequest build() const;

private:
    HttpRequest m_request;
    QString m_path;
    QString m_absolutePath;
    std::vector<std::pair<QByteArray, QByteArrayList>> m_urlParams;
};

} // namespace lumetra
