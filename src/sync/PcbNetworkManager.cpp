/*
 * Turns heartbeat results into an online flag and announces its changes.
 */
#include "sync/PcbNetworkManager.h"

#include "base/PcbLog.h"
#include "sync/PushableContainer.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "PcbNetworkManager";

} // namespace

PcbNetworkManager::PcbNetworkManager() {
    PcbLog::d(LOGTAG, "manager created.");
    connect(&m_watcher, &ConnectivityWatcher::heartbeatSucceeded, this, [this] {
        setOnline(true);
        // Runs on each successful beat, not just on the change to online.
        PushableContainer::Instance().resume();
    });
    connect(&m_watcher, &ConnectivityWatcher::heartbeatFailed, this, [this] { setOnline(false); });
    PcbLog::d(LOGTAG, "manager constructor end.");
}

void PcbNetworkManager::setOnline(bool online) {
    // Repeated results emit nothing, and neither does a failure at the start, as the flag begins
    // as false.
    if (std::exchange(m_online, online) == online)
        return;
    PcbLog::d(LOGTAG, "online state changed to {0}", online ? "ONLINE" : "OFFLINE");
    Q_EMIT onlineValueChanged(online);
}

} // namespace lumetra
