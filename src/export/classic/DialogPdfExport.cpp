/*
 * Adapts the PDF dialog to a view that closes on export and takes the spacing as a bare number.
 * The typed distance is copied into the base class's spacing field, from which the preview and the
 * export read it.
 */
#include "export/classic/DialogPdfExport.h"

#include "base/NumberText.h"

namespace lumetra {

DialogPdfExport::DialogPdfExport()
    : PdfExportDialog("ClassicPdfExportView.qml", BaseExportPanelHandler::layers()),
      m_distanceInputField(new PcbInputField(this)) {
    onExportAccepted = BaseExportPanelHandler::showSuccessNotice;
    m_distanceInputField->contentType = PcbInputField::ContentType::Number;
    takeDistance();
    connect(m_distanceInputField, &PcbInputField::editEnded, this, &DialogPdfExport::takeDistance);
    // The PDF base class leaves accepted unconnected, so without this the button would close the
    // dialog and export nothing.
    connect(this, &PcbDialog::accepted, this, &GraphicalExportDialog::exportButtonPressed);
}

ExporterConfig DialogPdfExport::getExporterConfigFromUI() const {
    ExporterConfig config = PdfExportDialog::getExporterConfigFromUI();
    // A PDF is no bitmap, so the server needs none.
    config.resolution = 0;
    return config;
}

void DialogPdfExport::OnAffirmativeButtonClicked() {
    takeDistance();
    if (m_panel.canContinue())
        PdfExportDialog::OnAffirmativeButtonClicked();
}

void DialogPdfExport::takeDistance() {
    // Text that is no number counts as 0. The text is then rewritten from the spacing field, so
    // both show the same value.
    spacingInputField().setValue(NumberText::parseFloat(m_distanceInputField->text()).value_or(0));
    m_distanceInputField->setText(NumberText::general(spacingInputField().Value()));
}

} // namespace lumetra
