/*
 * Maintains a row's open state and the order of its buttons.
 */
#include "view/classic/menu/MenuBarRow.h"

namespace lumetra {

void MenuBarRow::setOpen(bool open) {
    m_isListAlreadyOpen = open && m_isListEnabled;
    Q_EMIT changed();
}

void MenuBarRow::setListEnabled(bool enabled) {
    m_isListEnabled = enabled;
    // Closes an open row on disabling; enabling it again does not reopen it.
    setOpen(m_isListAlreadyOpen);
}

void MenuBarRow::swapActive(const QString& newActive) {
    if (const qsizetype index = m_buttonList.indexOf(newActive); index > 0 && firstElementChanges) {
        // Choosing c in a, b, c gives c, a, b.
        m_buttonList.move(index, 0);
        Q_EMIT changed();
    }
}

} // namespace lumetra
