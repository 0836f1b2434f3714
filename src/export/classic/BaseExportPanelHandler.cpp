#include "export/classic/BaseExportPanelHandler.h"

#include "app/dialogs/DialogManager.h"
#include "base/PcbResourceManager.h"
#include "export/classic/SuccessfulExportNotice.h"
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

LayerList BaseExportPanelHandler::layers() {
    return LayerManager::getEnabledLayersInProperOrder();
}

void BaseExportPanelHandler::showSuccessNotice() {
    if (!SuccessfulExportPanelHandler::dontShowAgain())
        DialogManager::Instance().show<SuccessfulExportNotice>(nullptr);
}

bool BaseExportPanelHandler::canContinue() const {
    if (!m_inputName->text().isEmpty())
        return true;
    m_inputName->reject(uiText("export_name_missing"));
    Q_EMIT m_inputName->focusRequested();
    return false;
}

} // namespace lumetra
