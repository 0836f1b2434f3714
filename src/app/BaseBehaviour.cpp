/*
 * Registers a scene root with the application on construction and runs its Start once QML has
 * completed it. An override of Start must call the base version to keep the connectivity restart.
 */
#include "app/BaseBehaviour.h"

#include "app/PcbApplication.h"
#include "base/PcbLog.h"
#include "sync/PcbNetworkManager.h"

namespace lumetra {

namespace {
constexpr auto LOGTAG = "BaseBehaviour";
constexpr auto NETWORK_LOGTAG = "BaseBehaviourWithNetworkListener";
} // namespace

BaseBehaviour::BaseBehaviour(const QString& name, QObject* parent) : QObject(parent) {
    PcbLog::d(LOGTAG, "{0} created", name);
    // Registering here lets hostObject already give this root when Start runs.
    PcbApplication::Instance().registerSceneRoot(this, name);
}

void BaseBehaviour::Start() {
    PcbLog::d(LOGTAG, "Start ()");
}

BaseBehaviourWithNetworkListener::BaseBehaviourWithNetworkListener(const QString& name, QObject* parent)
    : BaseBehaviour(name, parent) {}

void BaseBehaviourWithNetworkListener::Start() {
    BaseBehaviour::Start();
    PcbLog::d(NETWORK_LOGTAG, "Start ()");
    PcbNetworkManager::Instance().Reinitialize();
}

} // namespace lumetra
