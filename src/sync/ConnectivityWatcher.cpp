/*
 * Sends heartbeats on a repeating timer and acts on the answers. Each tick runs `start`, which
 * sets the timer again, drops finished beats and sends a new one unless `mayBeat` forbids it or
 * too many are out. A success first emits its signal and then starts the syncs that the answer
 * names; an error only emits its signal.
 */
#include "sync/ConnectivityWatcher.h"

#include "base/Constants.h"
#include "base/PcbLog.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/endpoints/VitalsEndpoints.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "ConnectivityWatcher";
/// Qt opens six connections to a host. On a slow line more heartbeats than these would leave none for the edits.
constexpr size_t MAX_UNANSWERED = 3;

bool mayBeat() {
    const auto& login = LoginDataHolder::Instance();
    return login.pcbUser() && !login.isSpecialUserLogin() && !SmartProjectManager::Instance().isProjectLoading();
}

void carryOut(const std::vector<ResponseAction>& actions) {
    // The actions are counted, not walked, so one that the server lists twice still starts a
    // single sync.
    if (std::ranges::count(actions, ResponseAction::PROJECT_SYNC) > 0) {
        PcbLog::d(LOGTAG, "PROJECT_SYNC received, starting sync ...");
        SmartProjectManager::Instance().syncProjectNow();
    }
    if (std::ranges::count(actions, ResponseAction::COLLAB_SYNC) > 0) {
        PcbLog::d(LOGTAG, "COLLAB_SYNC received, starting sync ...");
        SmartProjectManager::Instance().syncOnlineCollaborators();
    }
}

} // namespace

ConnectivityWatcher::ConnectivityWatcher() {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ConnectivityWatcher::start);
}

void ConnectivityWatcher::start() {
    // Set again on each tick, so the interval follows a project being opened or closed. This comes
    // before the checks: a skipped beat must not end the timer.
    m_timer.start(getCurrentCheckIntervall());
    std::erase_if(m_unanswered, [](const auto& beat) { return beat.expired(); });
    if (mayBeat() && m_unanswered.size() < MAX_UNANSWERED)
        checkConnectivity();
}

std::chrono::seconds ConnectivityWatcher::getCurrentCheckIntervall() {
    return std::chrono::seconds(SmartProjectManager::Instance().project()
                                    ? C::ACTIVE_PROJECT_CONNECTIVITY_CHECK_INTERVAL_SECS
                                    : C::GLOBAL_CONNECTIVITY_CHECK_INTERVAL_SECS);
}

void ConnectivityWatcher::checkConnectivity() {
    // The value is never read, only the lifetime counts: `onSuccess` holds the pointer, so the
    // weak entry expires with the last copy of that callback.
    const auto beat = std::make_shared<bool>();
    m_unanswered.push_back(beat);
    const auto onSuccess = [this, beat](const std::vector<ResponseAction>& actions) {
        Q_EMIT heartbeatSucceeded();
        carryOut(actions);
    };
    const auto onError = [this](qint64, const QString&) { Q_EMIT heartbeatFailed(); };

    auto& projects = SmartProjectManager::Instance();
    const SnippetPtr last = projects.container().getLast();
    // Without an open project or any snippet, the uuids go out as empty strings.
    HeartbeatNetworkDataSource::get(projects.project() ? projects.project()->uuid : QString(),
                                    projects.getLastLocalSyncedSnippetMillis(), last ? last->uuid : QString(),
                                    {this, onSuccess, onError});
}

} // namespace lumetra
