/*
 * Adds a choice of format and resolution to the graphical export, and exports when the dialog is
 * accepted. The choices are kept as indexes into two lists and looked up when the config is built.
 */
#include "export/dialogs/ImageExportDialog.h"

#include "base/PcbEnumParser.h"
#include "base/PcbResourceManager.h"

namespace lumetra {

using enum RequestedExportType;

ImageExportDialog::ImageExportDialog()
    : ImageExportDialog("ImageExportView.qml", boardLayersAndDrills(), {JPG, PNG, SVG}, {300, 600, 1200}, 600) {}

// The indexes are searched in the members, as the arguments have been moved from, so the lists
// must stay declared first. For JPG, PNG, SVG and 300, 600, 1200 with 600, both indexes are 1. A
// resolution not in the list gives -1, which falls back to the first entry, so the list must not
// be empty.
ImageExportDialog::ImageExportDialog(const QString& view, const LayerList& layers, QList<RequestedExportType> formats,
                                     QList<int> resolutions, int resolution)
    : GraphicalExportDialog(view, layers), m_formats(std::move(formats)), m_resolutions(std::move(resolutions)),
      m_formatIndex(int(m_formats.indexOf(PNG))), m_resolutionIndex(int(m_resolutions.indexOf(resolution))) {
    title = uiText("project_export_image_export_label");
    connect(this, &PcbDialog::accepted, this, &GraphicalExportDialog::exportButtonPressed);
}

QStringList ImageExportDialog::formatNames() const {
    QStringList names;
    for (const RequestedExportType format : m_formats)
        names << PcbEnumParser::nameOf(format);
    return names;
}

ExporterConfig ImageExportDialog::getExporterConfigFromUI() const {
    ExporterConfig config = GraphicalExportDialog::getExporterConfigFromUI();
    config.type = GetSelectedFormat();
    config.resolution = GetSelectedResolution();
    return config;
}

} // namespace lumetra
