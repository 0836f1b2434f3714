/*
 * Offers a strict test of a whole text and a looser search within one; each pattern is compiled
 * once, at first use.
 */
#include "base/EmailMatcher.h"

#include <QRegularExpression>

namespace lumetra::EmailMatcher {

bool IsEmail(const QString& email) {
    // `(?&octet)` applies the group's pattern again, not the text it caught, so the four numbers
    // may differ. Each runs up to 255: 256 fits none of the three forms.
    static const QRegularExpression form(R"(\A(([\w-]+\.)+[\w-]+|[a-zA-Z]|[\w-]{2,})@)"
                                         R"(((?<octet>[0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])(\.(?&octet)){3})"
                                         R"(|([a-zA-Z][\w-]+\.)+[a-zA-Z]{2,})\z)",
                                         QRegularExpression::UseUnicodePropertiesOption);
    return form.match(email).hasMatch();
}

std::optional<QString> GetEmail(const QString& email) {
    static const QRegularExpression form(R"(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)",
                                         QRegularExpression::UseUnicodePropertiesOption);
    const auto match = form.match(email);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured();
}

} // namespace lumetra::EmailMatcher
