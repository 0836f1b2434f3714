/*
 * Finds one query parameter by splitting the address at "?", "&" and "=" in turn.
 */
#include "account/google/UriExtractor.h"

#include <QStringList>

namespace lumetra::UriExtractor {

std::optional<QString> getParameter(const QString& address, const QString& name) {
    const QStringList pieces = address.split('?');
    if (pieces.size() != 2)
        return std::nullopt;
    for (const QString& item : pieces[1].split('&')) {
        const QStringList nameAndValue = item.split('=');
        // The first match wins: "?a=1&a=2" gives "1", and "?a=" an empty value.
        if (nameAndValue.size() == 2 && nameAndValue[0] == name)
            return nameAndValue[1];
    }
    return std::nullopt;
}

} // namespace lumetra::UriExtractor
