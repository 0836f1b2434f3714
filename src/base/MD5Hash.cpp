#include "base/MD5Hash.h"

#include <QCryptographicHash>

namespace lumetra {

QString MD5Hash::CreateMD5(const QString& input) {
    QByteArray ascii;
    ascii.reserve(input.size());
    for (const QChar character : input)
        ascii += character.unicode() < 128 ? character.toLatin1() : '?';
    return QString::fromLatin1(QCryptographicHash::hash(ascii, QCryptographicHash::Md5).toHex());
}

} // namespace lumetra
