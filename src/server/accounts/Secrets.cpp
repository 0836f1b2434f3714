/*
 * Wraps libsodium for random tokens, password hashes and sealed content. Tokens go through a fast
 * hash with a prefix for each use, which yields the stored fingerprint or the encryption key,
 * while password digests go through Argon2id at a cost chosen by `Effort`. A fingerprint can
 * therefore be stored next to content sealed under the same token without giving away the key.
 * `initialize` has to come before the other calls.
 */
#include "server/accounts/Secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace lumetra::server::Secrets {

namespace {

constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype MAC_SIZE = crypto_secretbox_MACBYTES;
/// What the text of a password hash holds.
constexpr qsizetype PASSWORD_HASH_SIZE = 32;

const unsigned char* input(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* output(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, 0);
    randombytes_buf(bytes.data(), size_t(size));
    return bytes;
}

/// `purpose` keeps a token's stored fingerprint apart from the key made of it.
QByteArray hash(const char* purpose, const QByteArray& token) {
    // `fingerprint:` and `key:` before the same token give unrelated results, so a new use needs a
    // prefix of its own. Changing an existing one orphans what is already stored.
    const QByteArray text = purpose + token;
    // The size is that of a secretbox key, 32 bytes. `areEqual` depends on it too, as
    // `crypto_verify_32` reads exactly 32 bytes from each side.
    QByteArray result(crypto_secretbox_KEYBYTES, 0);
    crypto_generichash(output(result), size_t(result.size()), input(text), size_t(text.size()), nullptr, 0);
    return result;
}

/// Passes and bytes of memory.
std::pair<unsigned long long, size_t> costOf(Effort effort) {
    if (effort == Effort::Minimal)
        return {crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_MIN};
    if (effort == Effort::Normal)
        return {crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE};
    return {crypto_pwhash_argon2id_OPSLIMIT_MODERATE, crypto_pwhash_argon2id_MEMLIMIT_MODERATE};
}

} // namespace

void initialize() {
    // Only a negative result is a failure; 1 means that the library was initialized before.
    if (sodium_init() < 0)
        throw std::runtime_error("there is no source of random numbers");
}

QByteArray newToken() {
    // 32 bytes become 64 hexadecimal digits, which fit into a URL unescaped. It is this text, not
    // the raw bytes, that gets hashed later.
    return randomBytes(32).toHex();
}

QString fingerprint(const QByteArray& token) {
    return QString::fromLatin1(hash("fingerprint:", token).toHex());
}

bool areEqual(const QByteArray& left, const QByteArray& right) {
    // Hashing first brings both sides to the same length, whatever the lengths of the inputs. A
    // result of 0 means equal.
    return crypto_verify_32(input(hash("compare:", left)), input(hash("compare:", right))) == 0;
}

// The text holds the salt, passes and memory along with the hash, so `matchesPassword` needs no
// effort given and older hashes still verify after the setting changes.
QString hashPassword(const QByteArray& digest, Effort effort) {
    const auto [passes, memory] = costOf(effort);
    std::array<char, crypto_pwhash_argon2id_STRBYTES> text{};
    if (crypto_pwhash_argon2id_str(text.data(), digest.constData(), size_t(digest.size()), passes, memory) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(text.data());
}

QString hashPasswordSaltedBy(const QByteArray& digest, const QByteArray& saltSource, Effort effort) {
    const auto [passes, memory] = costOf(effort);
    // Argon2id takes a salt of exactly 16 bytes, so the first half of the 32-byte hash is used.
    const QByteArray salt = hash("salt:", saltSource).left(crypto_pwhash_argon2id_SALTBYTES);
    QByteArray result(PASSWORD_HASH_SIZE, 0);
    if (crypto_pwhash_argon2id(output(result), size_t(result.size()), digest.constData(), size_t(digest.size()),
                               input(salt), passes, memory, crypto_pwhash_argon2id_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    // What crypto_pwhash_argon2id_str would write with that salt, which its verification takes as well.
    constexpr auto base64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;
    // The text counts memory in KiB, the library in bytes: `Normal` has 67108864 bytes and 2
    // passes, written as `m=65536,t=2`. `v=19` is 0x13, the version 1.3 that the algorithm
    // constant above selects.
    return QStringLiteral("$argon2id$v=19$m=%1,t=%2,p=1$%3$%4")
        .arg(memory / 1024)
        .arg(passes)
        .arg(QString::fromLatin1(salt.toBase64(base64)), QString::fromLatin1(result.toBase64(base64)));
}

bool matchesPassword(const QString& hash, const QByteArray& digest) {
    // Zeros fill the text up to the array size that libsodium declares for such hashes. A text
    // that is no valid hash fails like a wrong password, with false.
    const QByteArray text = hash.toLatin1().leftJustified(crypto_pwhash_argon2id_STRBYTES, 0);
    return crypto_pwhash_argon2id_str_verify(text.constData(), digest.constData(), size_t(digest.size())) == 0;
}

QByteArray seal(const QByteArray& content, const QByteArray& token) {
    // A fresh nonce for each call is essential, since the key is the same for each use of a token.
    // It is no secret and goes in front for `unseal`: 24 bytes of nonce, 16 of MAC, then the
    // content, so 100 bytes become 140.
    const QByteArray nonce = randomBytes(NONCE_SIZE);
    QByteArray box(content.size() + MAC_SIZE, 0);
    crypto_secretbox_easy(output(box), input(content), size_t(content.size()), input(nonce),
                          input(hash("key:", token)));
    return nonce + box;
}

std::optional<QByteArray> unseal(const QByteArray& sealed, const QByteArray& token) {
    // Anything under 24 + 16 = 40 bytes cannot hold nonce and MAC, and would make the content size
    // below negative. Exactly 40 is sealed empty content.
    if (sealed.size() < NONCE_SIZE + MAC_SIZE)
        return std::nullopt;
    const QByteArray box = sealed.mid(NONCE_SIZE);
    QByteArray content(box.size() - MAC_SIZE, 0);
    // The nonce is read from the front of `sealed`. With another token or a changed byte the MAC
    // does not match, and the caller gets nothing instead of garbled content.
    if (crypto_secretbox_open_easy(output(content), input(box), size_t(box.size()), input(sealed),
                                   input(hash("key:", token))) != 0)
        return std::nullopt;
    return content;
}

} // namespace lumetra::server::Secrets
