#pragma once

#include "app/widgets/PcbInputField.h"
#include "model/layers/PCBLayer.h"

namespace lumetra {

class ExportDialog;

/// What the older designs add to an export dialog: a name field, buttons in capitals and a notice of success.
class BaseExportPanelHandler {
public:
    explicit BaseExportPanelHandler(ExportDialog& dialog);

    /// Their dialogs list the enabled layers by depth.
    static LayerList layers();
    /// Unless the user has silenced it.
    static void showSuccessNotice();

    /// It starts as the project's name. The file is named after the project whatever is typed.
    PcbInputField* inputName() const { return m_inputName; }
    /// False, with the caret in the name field, while that is empty.
    bool canContinue() const;

private:
    PcbInputField* m_inputName;
};

} // namespace lumetra
