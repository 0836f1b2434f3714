#pragma once

#include "protocol/ConsentRecords.h"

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

    void setValue(const QString& name, const QString& value);

private:
    QString value(const QString& name) const;

    StateResponse m_response;
};

} // namespace lumetra
