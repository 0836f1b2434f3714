#include "platform/CredentialStore.h"

#include "base/MD5Hash.h"
#include "base/PcbLog.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <qt6keychain/keychain.h>

using namespace std::chrono_literals;

namespace lumetra {

namespace {

constexpr auto LOGTAG = "CredentialStore";

/// A key service that does not answer (it may be waiting to be unlocked) must not keep the application from starting
/// or ending.
constexpr auto LOAD_PATIENCE = 10s;
constexpr auto QUIT_PATIENCE = 3s;

} // namespace

CredentialStore::CredentialStore(const QString& scope, bool useKeyService)
    : m_service("Lumetra " + MD5Hash::CreateMD5(scope).first(8)), m_useKeyService(useKeyService) {}

CredentialStore::~CredentialStore() {
    QTimer wakeUp;
    wakeUp.start(50ms);
    for (const QDeadlineTimer deadline(QUIT_PATIENCE); m_runningJobs > 0 && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

void CredentialStore::load(QObject* context, std::function<void()> done) {
    // The reading ends when this timer fires: at once after the last entry, or when patience runs out.
    auto* end = new QTimer(this);
    end->setSingleShot(true);
    end->start(m_useKeyService ? LOAD_PATIENCE : 0s);
    connect(end, &QTimer::timeout, end, &QObject::deleteLater);
    connect(end, &QTimer::timeout, context, std::move(done));
    if (!m_useKeyService)
        return;

    for (const QString key : {PreferenceKeys::KEY_LAST_LOGGED_IN_USER_PASS, KEY_GOOGLE_TOKEN}) {
        auto* job = new QKeychain::ReadPasswordJob(m_service);
        start(job, key);
        connect(job, &QKeychain::Job::finished, end, [this, job, key, end] {
            if (job->error() == QKeychain::NoError)
                m_secrets.insert(key, job->textData());
            if (m_runningJobs == 0)
                end->start(0s);
        });
    }
}

void CredentialStore::set(const QString& key, const QString& secret) {
    if (m_secrets.contains(key) && m_secrets[key] == secret)
        return;
    m_secrets.insert(key, secret);
    if (m_useKeyService) {
        auto* job = new QKeychain::WritePasswordJob(m_service);
        job->setTextData(secret);
        start(job, key);
    }
}

void CredentialStore::remove(const QString& key) {
    m_secrets.remove(key);
    if (m_useKeyService)
        start(new QKeychain::DeletePasswordJob(m_service), key);
}

void CredentialStore::start(QKeychain::Job* job, const QString& key) {
    job->setKey(key);
    job->setInsecureFallback(false);
    ++m_runningJobs;
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        --m_runningJobs;
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            PcbLog::d(LOGTAG, "the key service cannot be used: {0}", job->errorString());
    });
    job->start();
}

} // namespace lumetra
