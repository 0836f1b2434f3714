#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// Names and values as they travel in a query or in a URL-encoded form.
namespace lumetra::server::Form {

using Fields = QList<std::pair<QByteArray, QByteArray>>;
using TextFields = QList<std::pair<QString, QString>>;

/// Nothing for a broken escape or an absurd number of fields.
std::optional<Fields> decode(QByteArrayView encoded);
/// Whether a field has that name, without unescaping any value.
bool hasField(QByteArrayView encoded, QByteArrayView name);
QByteArray encode(const TextFields& fields);

} // namespace lumetra::server::Form
