#pragma once

#include <QString>

namespace lumetra {

namespace MD5Hash {

/// 32 lowercase hexadecimal digits. Characters outside ASCII are hashed as "?".
QString CreateMD5(const QString& input);

} // namespace MD5Hash

namespace PcbEncrypter {

/// A password in the form that the server expects.
inline QString getEncrypted(const QString& input) {
    return MD5Hash::CreateMD5(input);
}

} // namespace PcbEncrypter

} // namespace lumetra
