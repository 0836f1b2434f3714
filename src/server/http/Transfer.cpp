/*
 * Runs blocking libcurl transfers on one handle that is kept between calls. The constructor sets
 * the options that all transfers share. get(), post() and upload() add their own and end in
 * perform(), which runs the handle and turns the outcome into an HttpResponse or a TransferError.
 * What is set stays on the handle until it is set again.
 */
#include "server/http/Transfer.h"

#include <QBuffer>

namespace lumetra::server {

namespace {

constexpr long TIMEOUT_SECONDS = 15;

size_t appendBody(char* data, size_t, size_t size, void* response) {
    static_cast<HttpResponse*>(response)->body.append(data, qsizetype(size));
    return size;
}

size_t readContent(char* data, size_t itemSize, size_t items, void* source) {
    return size_t(static_cast<QBuffer*>(source)->read(data, qint64(itemSize) * qint64(items)));
}

} // namespace

Transfer::Transfer() {
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    set(CURLOPT_PROTOCOLS_STR, "http,https,smtp,smtps");
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_WRITEFUNCTION, appendBody);
    set(CURLOPT_READFUNCTION, readContent);
}

void Transfer::setList(CURLoption option, const QByteArrayList& lines) {
    curl_slist* list = nullptr;
    for (const QByteArray& line : lines)
        list = curl_slist_append(list, line.constData());
    set(option, list);
    // The old list is freed after the handle has been given the new one, because libcurl keeps the
    // pointer and does not copy the list.
    m_list.reset(list);
}

HttpResponse Transfer::get(const QString& url) {
    set(CURLOPT_HTTPGET, 1L);
    return perform(url);
}

// libcurl does not copy the body either, so it must stay alive until perform() returns. The
// explicit size lets it contain zero bytes.
HttpResponse Transfer::post(const QString& url, const QByteArray& body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    set(CURLOPT_POSTFIELDS, body.constData());
    return perform(url);
}

void Transfer::upload(const QString& url, const QByteArray& content) {
    QBuffer source;
    source.setData(content);
    source.open(QIODevice::ReadOnly);
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READDATA, &source);
    perform(url);
}

HttpResponse Transfer::perform(const QString& url) {
    HttpResponse response;
    set(CURLOPT_URL, url);
    set(CURLOPT_WRITEDATA, &response);
    if (const CURLcode result = curl_easy_perform(m_handle.get()); result != CURLE_OK)
        throw TransferError(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    // The -1 asks for the headers of the last response. Names are compared without case, so
    // "content-type" fills contentType too.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_handle.get(), CURLH_HEADER, -1, header));) {
        if (qstricmp(header->name, "Content-Type") == 0)
            response.contentType = header->value;
        else
            response.headers.emplaceBack(header->name, header->value);
    }
    return response;
}

} // namespace lumetra::server
