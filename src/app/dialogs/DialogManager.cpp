/*
 * Takes ownership of each dialog and moves it through two lists: open, then closed but not yet
 * deleted. A dialog that closes itself from its own click handler therefore still exists when that
 * handler goes on.
 */
#include "app/dialogs/DialogManager.h"

#include <QTimer>

namespace lumetra {

DialogManager::~DialogManager() {
    destroyAllDialogs();
}

PcbDialog* DialogManager::open(QObject* context, std::unique_ptr<PcbDialog> owned) {
    PcbDialog* dialog = owned.release();
    dialog->setParent(this);
    if (context)
        connect(context, &QObject::destroyed, dialog, &PcbDialog::Hide);
    m_open << dialog;
    Q_EMIT dialogOpened(dialog);
    Q_EMIT openDialogsChanged();
    return dialog;
}

void DialogManager::CloseDialog(PcbDialog* dialog) {
    // A second close of the same dialog ends here, so it is neither announced nor queued for
    // deletion twice.
    if (!m_open.removeOne(dialog))
        return;
    m_closed << dialog;
    QTimer::singleShot(0, this, &DialogManager::deleteClosedDialogs);
    Q_EMIT dialog->closed();
    Q_EMIT openDialogsChanged();
}

void DialogManager::CloseAllDialogs() {
    // Works on a copy, topmost first, because `CloseDialog` changes `m_open`.
    for (QList<PcbDialog*> dialogs = m_open; !dialogs.isEmpty();)
        CloseDialog(dialogs.takeLast());
}

void DialogManager::destroyAllDialogs() {
    CloseAllDialogs();
    deleteClosedDialogs();
}

void DialogManager::deleteClosedDialogs() {
    while (!m_closed.isEmpty()) {
        const std::unique_ptr<PcbDialog> dialog(m_closed.takeFirst());
        Q_EMIT aboutToDelete(dialog.get());
    }
}

} // namespace lumetra
