/*
 * Hands the project manager's read-only state to QML, which reads it again whenever the open
 * project changes.
 */
#include "view/hud/ReadOnlyHandler.h"

#include "sync/SmartProjectManager.h"

namespace lumetra {

ReadOnlyHandler::ReadOnlyHandler(QObject* parent) : QObject(parent) {
    connect(&SmartProjectManager::Instance(), &SmartProjectManager::projectChanged, this, &ReadOnlyHandler::changed);
}

bool ReadOnlyHandler::isReadOnly() {
    return SmartProjectManager::Instance().isReadOnly();
}

} // namespace lumetra
