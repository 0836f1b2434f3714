#include "server/http/HttpMessage.h"

namespace lumetra::server {

QByteArray HttpRequest::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray HttpRequest::cookie(QByteArrayView name) const {
    const QByteArray prefix = name.toByteArray() + '=';
    for (const QByteArray& piece : header("Cookie").split(';')) {
        if (const QByteArray pair = piece.trimmed(); pair.startsWith(prefix))
            return pair.mid(prefix.size());
    }
    return {};
}

} // namespace lumetra::server
