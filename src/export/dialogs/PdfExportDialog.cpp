/*
 * Lays copies of the board out on a sheet of paper, with the paper, orientation, number of copies
 * and spacing taken from the view. A change in a field's text counts as a changed option at once,
 * so the config is read from the text shown rather than from the last finished edit. Both are
 * brought within the field's limits.
 */
#include "export/dialogs/PdfExportDialog.h"

#include "base/NumberText.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "export/svg/PDFPaperDataSet.h"

#include <cmath>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "EditorExportDialog";
constexpr int PDF_DPI = 600;
constexpr float MAX_SPACING_MM = 50;

/// What the field shows, though the user may still be typing in it.
float shownValue(const PcbSettingsInputField& field) {
    const QString number = QString(field.text()).remove(field.GetUnit().trimmed());
    // A spacing typed as 80 counts as 50, and an empty copies field gives 0, which is raised to 1.
    return field.AdjustValueToLimits(NumberText::parseFloat(number).value_or(0));
}

} // namespace

PdfExportDialog::PdfExportDialog() : PdfExportDialog("PdfExportView.qml", boardLayersAndDrills()) {
    // Its view has buttons of its own, as exporting does not close it.
    affirmativeText.clear();
    dismissiveText.clear();
}

// The fields are made in the initialiser list, which works because the base class is complete by
// then and can own them and receive their signals.
PdfExportDialog::PdfExportDialog(const QString& view, const LayerList& layers)
    : GraphicalExportDialog(view, layers), m_rowInputField(makeCopiesField()), m_columnInputField(makeCopiesField()),
      m_spacingInputField(makeField({.isDecimal = true, .isSubjectToUnitChange = false, .maxValue = MAX_SPACING_MM})) {
    title = uiText("project_export_pdf_export_label");
}

PcbSettingsInputField* PdfExportDialog::makeField(const PcbSettingsInputField::Options& options) {
    auto* field = new PcbSettingsButtonInputField(options, 1, this);
    connect(field, &PcbInputField::textChanged, this, &ExportDialog::optionsChanged);
    return field;
}

PcbSettingsInputField* PdfExportDialog::makeCopiesField() {
    auto* field = makeField({.inputUnitType = PcbSettingsInputField::InputUnitType::Quantity,
                             .minValue = 1,
                             .maxValue = float(maxCopies())});
    // Copies are whole: an edit that ends at 2.7 becomes 2. The config cuts the fraction off too,
    // for text still being typed.
    connect(field, &PcbSettingsInputField::edited, field, [field](float value) { field->setValue(std::trunc(value)); });
    return field;
}

QStringList PdfExportDialog::paperNames() {
    return PDFPaperDataSet::PortraitPapersAsString();
}

void PdfExportDialog::setLandscape(bool landscape) {
    // Setting the same orientation again returns early and so keeps the chosen paper.
    if (std::exchange(m_landscape, landscape) == landscape)
        return;
    // The index counts within the list of one orientation, so it goes back to the first paper
    // before anyone is told of the change.
    m_paperIndex = 0;
    Q_EMIT optionsChanged();
}

ExporterConfig PdfExportDialog::getExporterConfigFromUI() const {
    // Has to be the list for the current orientation, as m_paperIndex refers to that one.
    const auto papers = m_landscape ? PDFPaperDataSet::LandscapePapers() : PDFPaperDataSet::PortraitPapers();
    ExporterConfig config = GraphicalExportDialog::getExporterConfigFromUI();
    config.type = RequestedExportType::PDF;
    config.resolution = PDF_DPI;
    config.outlined = m_outlined;
    config.paperType = papers.at(size_t(m_paperIndex));
    PcbLog::d(LOGTAG, "selected orientation: {0}", int(m_landscape));
    config.mosaicX = int(shownValue(*m_rowInputField));
    config.mosaicY = int(shownValue(*m_columnInputField));
    config.mosaicDistance = shownValue(*m_spacingInputField);
    return config;
}

} // namespace lumetra
