/*
 * Passes each click or change of tool on to the rows and keeps the marked button in step.
 */
#include "view/classic/menu/MenuBarColumn.h"

namespace lumetra {

void MenuBarColumn::setActiveTool(const QString& button) {
    m_activeTool = button;
    markButtonAsSelected(button);
}

void MenuBarColumn::addRow(MenuBarRow* row) {
    m_rowsList << row;
    // A row added after the tool was set still puts that tool's button first.
    row->swapActive(m_activeTool);
}

void MenuBarColumn::onButtonClick(const QString& button) {
    bool isMarkable = true;
    for (MenuBarRow* row : m_rowsList) {
        row->setOpen(row->isButtonInRow(button));
        if (row->isButtonInRow(button))
            isMarkable = row->firstElementChanges;
    }
    // Emitted before marking, because a listener may set `activeTool`, which the next line reads.
    Q_EMIT buttonChosen(button);
    markButtonAsSelected(isMarkable ? m_activeTool : QString());
}

void MenuBarColumn::markButtonAsSelected(const QString& button) {
    for (MenuBarRow* row : m_rowsList)
        row->swapActive(button);
    m_markedButton = button;
    Q_EMIT markChanged();
}

} // namespace lumetra
