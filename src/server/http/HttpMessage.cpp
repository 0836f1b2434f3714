/*
 * Looks up headers and cookies in a request and derives the network that a sender counts towards.
 * Lookups go through the headers in the order they are stored, and `cookie` builds on `header`.
 */
#include "server/http/HttpMessage.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>

namespace lumetra::server {

QByteArray HttpRequest::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray HttpRequest::cookie(QByteArrayView name) const {
    // The `=` belongs to the prefix, so that looking for `id` does not find `id2`.
    const QByteArray prefix = name.toByteArray() + '=';
    for (const QByteArray& piece : header("Cookie").split(';')) {
        if (const QByteArray pair = piece.trimmed(); pair.startsWith(prefix))
            return pair.mid(prefix.size());
    }
    return {};
}

QString networkOf(const QString& sender) {
    namespace ip = boost::asio::ip;
    boost::system::error_code error;
    // An IPv6 sender carries a `/64` suffix, which the address parser would reject.
    const ip::address address = ip::make_address(sender.section('/', 0, 0).toStdString(), error);
    if (error)
        return sender;
    if (address.is_v4()) {
        ip::address_v4::bytes_type bytes = address.to_v4().to_bytes();
        bytes[3] = 0;
        return QString::fromStdString(ip::make_address_v4(bytes).to_string()) + "/24";
    }
    ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    // Six bytes stay, which are the 48 bits of the prefix.
    std::fill(bytes.begin() + 6, bytes.end(), 0);
    return QString::fromStdString(ip::make_address_v6(bytes).to_string()) + "/48";
}

} // namespace lumetra::server
