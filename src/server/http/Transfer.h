#pragma once

#include "server/http/HttpMessage.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace lumetra::server {

/// The other side could not be reached or broke off.
struct TransferError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Blocking transfers to another server, by HTTP or SMTP. Redirects are not followed. One thread at a time.
class Transfer {
public:
    Transfer();

    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(m_handle.get(), option, value);
    }
    void set(CURLoption option, const QString& value) { set(option, value.toUtf8().constData()); }
    /// A transfer holds one list, so use this for one option only.
    void setList(CURLoption option, const QByteArrayList& lines);

    /// These throw `TransferError`; an HTTP status of any kind is a response.
    HttpResponse get(const QString& url);
    HttpResponse post(const QString& url, const QByteArray& body);
    void upload(const QString& url, const QByteArray& content);

private:
    HttpResponse perform(const QString& url);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_list{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace lumetra::server
