#pragma once

#include "protocol/ConsentRecords.h"

#include <QDateTime>

namespace lumetra {

/// Google's tokens, as the token service named them. Between runs they lie in the `CredentialStore`.
class TokenRecord {
public:
    explicit TokenRecord(StateResponse response = {}) : m_response(std::move(response)) {}

    /// Empty when nothing is stored.
    static TokenRecord Load();
    void Save() const;

    // Empty when absent.
    QString AccessToken() const { return value("access_token"); }
    QString RefreshToken() const { return value("refresh_token"); }
    QString TokenType() const { return value("token_type"); }
    /// Seconds from `Timestamp`; 0 when absent or unreadable.
    int ExpiresIn() const { return value("expires_in").toInt(); }
    void setExpiresIn(int seconds) { setValue("expires_in", QString::number(seconds)); }
    /// When the record was made or loaded, in UTC. It is not stored.
    const QDateTime& Timestamp() const { return m_timestamp; }

    /// Replaces the first value of that name, or appends one.
    void setValue(const QString& name, const QString& value);

private:
    QString value(const QString& name) const;

    StateResponse m_response;
    QDateTime m_timestamp = QDateTime::currentDateTimeUtc();
};

} // namespace lumetra
