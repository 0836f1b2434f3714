#include "account/google/TokenRecord.h"

#include "platform/CredentialStore.h"
#include "protocol/RecordJson.h"

namespace lumetra {

TokenRecord TokenRecord::Load() {
    const auto stored = JsonUtil::parse(CredentialStore::Instance().get(CredentialStore::KEY_GOOGLE_TOKEN).toUtf8());
    return TokenRecord(fromJson<StateResponse>(stored.value_or(nullptr)).value_or(StateResponse()));
}

void TokenRecord::Save() const {
    CredentialStore::Instance().set(CredentialStore::KEY_GOOGLE_TOKEN,
                                    QString::fromUtf8(JsonUtil::serialize(toJson(m_response))));
}

QString TokenRecord::value(const QString& name) const {
    const auto pair = std::ranges::find(m_response.r, name, &StringPair::k);
    return pair == m_response.r.end() ? QString() : pair->v;
}

void TokenRecord::setValue(const QString& name, const QString& value) {
    if (const auto pair = std::ranges::find(m_response.r, name, &StringPair::k); pair != m_response.r.end())
        pair->v = value;
    else
        m_response.r.push_back({name, value});
}

} // namespace lumetra
