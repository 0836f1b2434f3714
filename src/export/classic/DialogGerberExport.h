/*
 * Joins the Gerber dialog to the older designs' view, layer list and name field, and leaves the
 * export itself to the base class.
 */
#pragma once

#include "export/classic/BaseExportPanelHandler.h"
#include "export/dialogs/GerberExportDialog.h"

namespace lumetra {

/// The Gerber export of the older designs.
class DialogGerberExport : public lumetra::GerberExportDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ExportDialogs opens it")
    Q_PROPERTY(lumetra::PcbInputField* inputName READ inputName CONSTANT)

public:
    DialogGerberExport() : GerberExportDialog("ClassicGerberExportView.qml", BaseExportPanelHandler::layers()) {}

    PcbInputField* inputName() const { return m_panel.inputName(); }

private:
    // Built after the base class, whose constructors set the button texts and project that the
    // handler reads.
    BaseExportPanelHandler m_panel{*this};
};

} // namespace lumetra
