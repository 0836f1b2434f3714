/*
 * Closes a dialog through the manager and then reports the answer. Since `Hide` comes first, a
 * second click finds the dialog no longer open and cannot answer twice.
 */
#include "app/dialogs/PcbDialog.h"

#include "app/dialogs/DialogManager.h"

namespace lumetra {

bool PcbDialog::isOpen() const {
    return DialogManager::Instance().openDialogs().contains(this);
}

void PcbDialog::Hide() {
    DialogManager::Instance().CloseDialog(this);
}

void PcbDialog::OnAffirmativeButtonClicked() {
    if (!isOpen() || !isAffirmativeEnabled())
        return;
    Hide();
    Q_EMIT accepted();
}

void PcbDialog::OnDismissalButtonClicked() {
    if (!isOpen())
        return;
    Hide();
    Q_EMIT dismissed();
}

} // namespace lumetra
