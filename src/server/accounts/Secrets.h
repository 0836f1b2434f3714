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

/// Encrypts under a token of which only the fingerprint is stored.
QByteArray seal(const QByteArray& content, const QByteArray& token);
std::optional<QByteArray> unseal(const QByteArray& sealed, const QByteArray& token);

} // namespace lumetra::server::Secrets
