/*
 * Gathers the parts of a request through chained setters and puts them together in `build`.
 * Method, timeout, headers and body go straight into `m_request`, while path and parameters wait
 * until the address is known. An absolute path wins over a relative one, whichever was set last.
 */
#include "sync/net/RequestBuilder.h"

#include "sync/net/ServerUrl.h"

namespace lumetra {

RequestBuilder& RequestBuilder::setMethod(RequestMethod method) {
    m_request.method = method;
    return *this;
}

RequestBuilder& RequestBuilder::setPath(const QString& path) {
    m_path = path;
    return *this;
}

RequestBuilder& RequestBuilder::setAbsolutePath(const QString& url) {
    m_absolutePath = url;
    return *this;
}

RequestBuilder& RequestBuilder::setTimeout(std::chrono::milliseconds timeout) {
    m_request.timeout = timeout;
    return *this;
}

// Repeated names keep all their values, grouped at the first use: a=1, b=2, a=3 gives
// `a=1&a=3&b=2`. Only values are escaped, so names must be fit for a URL.
RequestBuilder& RequestBuilder::addUrlParam(const char* name, const FormatArgument& value) {
    auto param = std::ranges::find_if(m_urlParams, [name](const auto& known) { return known.first == name; });
    if (param == m_urlParams.end())
        param = m_urlParams.insert(param, {name, {}});
    param->second << HttpClient::escape(value.toString());
    return *this;
}

RequestBuilder& RequestBuilder::addFormBody(const char* name, const FormatArgument& value) {
    if (!m_request.body.isEmpty())
        m_request.body += '&';
    m_request.body.append(name).append('=').append(HttpClient::escape(value.toString()));
    return *this;
}

RequestBuilder& RequestBuilder::addHeader(const char* name, const QString& value) {
    m_request.headers.emplace_back(name, value.toUtf8());
    return *this;
}

QString RequestBuilder::logName() const {
    // Cut at the first question mark, so the query of a configured address stays out of the name.
    return (m_absolutePath.isEmpty() ? m_path : m_absolutePath).section('?', 0, 0);
}

HttpRequest RequestBuilder::build() const {
    QByteArrayList pairs;
    for (const auto& [name, values] : m_urlParams) {
        for (const QByteArray& value : values)
            pairs << name + '=' + value;
    }

    const QString address = m_absolutePath.isEmpty() ? ServerUrl::getServerAddress() + '/' + m_path : m_absolutePath;
    // Works on a copy, so the builder can be used again.
    HttpRequest request = m_request;
    request.url = address.toUtf8();
    // A configured address may bring a query of its own.
    if (!address.contains('?'))
        request.url += '?';
    else if (!pairs.isEmpty())
        request.url += '&';
    request.url += pairs.join('&');
    return request;
}

} // namespace lumetra
