/*
 * Reads a whole file into memory and can turn the bytes into Base64 text, with nullopt standing
 * for any failure.
 */
#include "app/images/PcbFileReader.h"

#include <QFile>
#include <QFileInfo>

namespace lumetra::PcbFileReader {

std::optional<QByteArray> getBytes(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll does not report a failure itself, so the error state tells a partly read file from a
    // complete one.
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

std::optional<QString> getB64String(const QString& path) {
    return getB64String(getBytes(path).value_or(QByteArray()));
}

std::optional<QString> getB64String(const QByteArray& bytes) {
    return bytes.isEmpty() ? std::nullopt : std::optional(QString::fromLatin1(bytes.toBase64()));
}

} // namespace lumetra::PcbFileReader
