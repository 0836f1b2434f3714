#pragma once

#include "base/Service.h"
#include "sync/ConnectivityWatcher.h"

namespace lumetra {

/// Whether the server can be reached, judged by the heartbeat.
class PcbNetworkManager : public QObject, public Service<PcbNetworkManager> {
    Q_OBJECT

public:
    PcbNetworkManager();

    /// Starts the heartbeat, with a first beat at once. Every scene that uses the network calls it as it starts.
    void Reinitialize() { m_watcher.start(); }

    bool isOnline() const { return m_online; }
    ConnectivityWatcher& watcher() { return m_watcher; }

Q_SIGNALS:
    void onlineValueChanged(bool online);

private:
    void setOnline(bool online);

    ConnectivityWatcher m_watcher;
    bool m_online = false;
};

} // namespace lumetra
