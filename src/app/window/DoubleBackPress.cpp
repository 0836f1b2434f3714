/*
 * Arms a deadline on a first press and clears it on the next, so a third quick press counts as a
 * first one again.
 */
#include "app/window/DoubleBackPress.h"

#include "app/dialogs/ToastManager.h"

namespace lumetra {

bool DoubleBackPress::press(const QString& hint) {
    if (!std::exchange(m_secondPressDue, QDeadlineTimer()).hasExpired())
        return true;
    m_secondPressDue.setRemainingTime(m_interval);
    ToastManager::Instance().show(hint);
    return false;
}

} // namespace lumetra
