#pragma once

#include "base/MD5Hash.h"
#include "base/TextFormat.h"

namespace lumetra {

/// The registration form. The passwords are clear text; only the digest is sent.
struct RegisterDto {
    QString name;
    QString email;
    QString password;
    QString password2;
    bool uglyApplication = false;

    /// Empty for an empty password.
    QString getEncryptedPass() const { return password.isEmpty() ? QString() : PcbEncrypter::getEncrypted(password); }

    QString ToString() const {
        return formatText("Name: {0}, Email: {1}, uglyApplication: {2}", name, email, uglyApplication);
    }
};

} // namespace lumetra
