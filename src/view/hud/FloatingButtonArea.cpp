/*
 * Keeps the order of a tool group's buttons, whose first name is the one on the toolbar. The
 * choice is stored in `ToolGroupChoices` under the group's original first name, so an area built
 * later can bring it back.
 */
#include "view/hud/FloatingButtonArea.h"

#include "view/hud/ToolGroupChoices.h"

namespace lumetra {

void FloatingButtonArea::setToolbarButtons(const QStringList& names) {
    m_buttons = names;
    m_group = names.value(0);
    // The active tool wins over the one that the group showed last.
    ReplaceButtonWithNewSelection(ToolGroupChoices::Instance().shownIn(m_group));
    ReplaceButtonWithNewSelection(m_selectedButton);
}

void FloatingButtonArea::setSelectedButton(const QString& name) {
    m_selectedButton = name;
    if (!m_buttons.contains(name))
        CloseFloatingButtonArea();
    ReplaceButtonWithNewSelection(name);
}

void FloatingButtonArea::OnButtonClicked(const QString& name) {
    // Worked out before the signal, since a listener that sets `selectedButton` may reorder the
    // names or fold the area.
    const bool unfolds = !m_isOpen && name == buttonOnToolbar() && m_buttons.size() > 1;
    Q_EMIT buttonSelected(name);
    ReplaceButtonWithNewSelection(name);
    setOpen(unfolds);
}

void FloatingButtonArea::ReplaceButtonWithNewSelection(const QString& newSelection) {
    // With A, B, C, picking C gives C, B, A. Index 0 and -1 leave the order alone.
    if (const qsizetype index = m_buttons.indexOf(newSelection); index > 0) {
        m_buttons.swapItemsAt(0, index);
        ToolGroupChoices::Instance().remember(m_group, newSelection);
    }
    Q_EMIT buttonsChanged();
}

void FloatingButtonArea::setOpen(bool open) {
    if (std::exchange(m_isOpen, open) != open)
        Q_EMIT openChanged();
}

} // namespace lumetra
