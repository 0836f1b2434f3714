/*
 * Fits the shared parts of the older export dialogs onto a dialog whose base class has already
 * been built. The constructor rewrites the dialog's button texts and prefills the name field from
 * its project. The subclasses then ask canContinue before they accept, while the static functions
 * need no handler at all.
 */
#include "export/classic/BaseExportPanelHandler.h"

#include "app/dialogs/UiDialogManager.h"
#include "base/PcbResourceManager.h"
#include "export/classic/SuccessfulExportPanelHandler.h"
#include "export/dialogs/ExportDialog.h"
#include "model/layers/LayerManager.h"

namespace lumetra {

BaseExportPanelHandler::BaseExportPanelHandler(ExportDialog& dialog) : m_inputName(new PcbInputField(&dialog)) {
    dialog.affirmativeText = dialog.affirmativeText.toUpper();
    dialog.dismissiveText = dialog.dismissiveText.toUpper();
    m_inputName->label = uiText("export_name");
    m_inputName->setText(dialog.projectMeta().name);
}

// Static because the subclasses pass its result to their base constructor, before their own
// handler member exists.
LayerList BaseExportPanelHandler::layers() {
    return LayerManager::getEnabledLayersInProperOrder();
}

void BaseExportPanelHandler::showSuccessNotice() {
    // The alert's own box stores the preference that the success panel's box stores, so either one silences it.
    if (!SuccessfulExportPanelHandler::dontShowAgain()) {
        UiDialogManager::ShowAlertWithCheckbox(nullptr, {.title = uiText("project_export_confirmation_dialog_title"),
                                                         .body = uiText("project_export_confirmation_dialog_body")});
    }
}

bool BaseExportPanelHandler::canContinue() const {
    if (!m_inputName->text().isEmpty())
        return true;
    // Callers skip the base class's button handling on false, so the dialog stays open with this
    // message.
    m_inputName->reject(uiText("export_name_missing"));
    Q_EMIT m_inputName->focusRequested();
    return false;
}

} // namespace lumetra
