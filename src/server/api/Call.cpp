/*
 * Turns the raw parameters of a request into checked values. `addParameters` appends decoded
 * fields to one list, and the router adds the query before the form, so a query value wins over a
 * form value of the same name. The getters read that list through `all`, and what does not fit is
 * thrown as a `Refusal`, so an endpoint can use the results directly.
 */
#include "server/api/Call.h"

#include "base/TextFormat.h"

namespace lumetra::server {

qint64 Call::userId() const {
    if (!session)
        throw Unauthorized();
    return session->userId;
}

void Call::addParameters(QByteArrayView encoded) {
    const auto fields = Form::decode(encoded);
    if (!fields)
        throw Refusal(Errors::GENERAL_BAD_OR_MALLFORMED_INPUT);
    m_parameters += *fields;
}

bool Call::has(QByteArrayView name) const {
    return !all(name).isEmpty();
}

QByteArrayList Call::all(QByteArrayView name) const {
    QByteArrayList values;
    for (const auto& [key, value] : m_parameters) {
        if (QByteArrayView(key) == name)
            values << value;
    }
    return values;
}

QByteArray Call::utf8(QByteArrayView name) const {
    QByteArray value = bytes(name);
    // Checked on the bytes, because `fromUtf8` would quietly put replacement characters in place
    // of invalid ones.
    if (!value.isValidUtf8())
        throw badParameter(name, "is not UTF-8");
    return value;
}

QString Call::text(QByteArrayView name, qsizetype maxLength) const {
    QString value = QString::fromUtf8(utf8(name));
    // `size` counts UTF-16 units, so an emoji outside the basic plane counts as two.
    if (value.size() > maxLength)
        throw badParameter(name, formatText("is longer than {0} characters", maxLength));
    return value;
}

QByteArray Call::base64(QByteArrayView name) const {
    // Without this option Qt skips invalid characters and decodes the rest.
    const auto result = QByteArray::fromBase64Encoding(bytes(name), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw badParameter(name, "is not Base64");
    return *result;
}

qint64 Call::integer(QByteArrayView name, std::optional<qint64> ifAbsent) const {
    // The default stands in only for a missing parameter. With a default of 5, no `n` gives 5, but
    // an empty `n=` is refused, as is a missing one without a default.
    if (ifAbsent && !has(name))
        return *ifAbsent;
    bool isNumber = false;
    const qint64 value = bytes(name).toLongLong(&isNumber);
    if (!isNumber)
        throw badParameter(name, "is not a whole number");
    return value;
}

bool Call::flag(QByteArrayView name) const {
    const QByteArray value = bytes(name).toLower();
    // An empty value passes, which makes an absent flag false.
    if (!value.isEmpty() && value != "true" && value != "false")
        throw badParameter(name, "is neither true nor false");
    return value == "true";
}

Refusal Call::badParameter(QByteArrayView name, const QString& problem) {
    return {Errors::GENERAL_BAD_OR_MALLFORMED_INPUT, formatText("The {0} {1}.", QString::fromLatin1(name), problem)};
}

} // namespace lumetra::server
