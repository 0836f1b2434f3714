#pragma once

#include <QString>

#include <optional>

/// Everything that the database holds in place of a secret.
namespace lumetra::server::Secrets {

/// `Minimal` protects next to nothing and is for tests.
enum class Effort { Minimal, Normal, Strong };

/// Call once, before any thread starts.
void initialize();

/// 256 random bits as hexadecimal text.
QByteArray newToken();
/// A fast hash, for looking up what cannot be guessed.
QString fingerprint(const QByteArray& token);
/// Takes the same time wherever the two differ.
bool areEqual(const QByteArray& left, const QByteArray& right);

/// Argon2id, salted.
QString hashPassword(const QByteArray& digest, Effort effort);
bool matchesPassword(const QString& hash, const QByteArray& digest);
/// As `hashPassword`, in the same form, but salted with what is made of `saltSource`, so that it is the same for the
/// same digest, source and effort: one such hash checks a digest against any number of hashes made alike.
QString hashPasswordSaltedBy(const QByteArray& digest, const QByteArray& saltSource, Effort effort);

/// Encrypts under a token of which only the fingerprint is stored.
QByteArray seal(const QByteArray& content, const QByteArray& token);
std::optional<QByteArray> unseal(const QByteArray& sealed, const QByteArray& token);

} // namespace lumetra::server::Secrets
