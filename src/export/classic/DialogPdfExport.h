#pragma once

#include "export/classic/BaseExportPanelHandler.h"
#include "export/dialogs/PdfExportDialog.h"

namespace lumetra {

/// The PDF export of the older designs, with the copies on sliders. Exporting closes it.
class DialogPdfExport : public lumetra::PdfExportDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ExportDialogs opens it")
    Q_PROPERTY(lumetra::PcbInputField* inputName READ inputName CONSTANT)
    /// The spacing as a bare number of millimetres.
    Q_PROPERTY(lumetra::PcbInputField* distanceInputField MEMBER m_distanceInputField CONSTANT)

public:
    DialogPdfExport();

    PcbInputField* inputName() const { return m_panel.inputName(); }

    ExporterConfig getExporterConfigFromUI() const override;
    void OnAffirmativeButtonClicked() override;

private:
    void takeDistance();

    BaseExportPanelHandler m_panel{*this};
    PcbInputField* m_distanceInputField;
};

} // namespace lumetra
