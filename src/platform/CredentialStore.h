#pragma once

#include "base/Service.h"

#include <QHash>
#include <QObject>

#include <functional>

namespace QKeychain {
class Job;
}

namespace lumetra {

/// Secrets, held in memory and written through to the desktop's key service. Without a key service they last until
/// the application ends; they never go to a plain file.
class CredentialStore : public QObject, public Service<CredentialStore> {
public:
    static constexpr auto KEY_GOOGLE_TOKEN = "pcb_google_authorization_interceptor";

    /// `scope` keeps the secrets of different data folders apart.
    CredentialStore(const QString& scope, bool useKeyService);
    /// Waits briefly for writes that are under way.
    ~CredentialStore() override;

    /// Fetches the application's entries from the key service; call it once, before the first scene.
    void load(QObject* context, std::function<void()> done);

    /// Empty when absent.
    QString get(const QString& key) const { return m_secrets.value(key); }
    void set(const QString& key, const QString& secret);
    void remove(const QString& key);

private:
    void start(QKeychain::Job* job, const QString& key);

    QString m_service;
    bool m_useKeyService;
    QHash<QString, QString> m_secrets;
    int m_runningJobs = 0;
};

} // namespace lumetra
