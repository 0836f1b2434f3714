/*
 * Collects the mask, drill and layer choices into one package and runs the Gerber exporter with it
 * when the dialog is accepted. The same package also feeds a trial exporter that only names the
 * layers left out, so the notice and the export follow the same choices.
 */
#include "export/dialogs/GerberExportDialog.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbResourceManager.h"
#include "export/GerberExporter.h"
#include "model/elements/Board.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

/// In millimetres: the growth of a pad in the solder mask and the solder paste.
constexpr float MASK_OFFSET = 0.3f;

} // namespace

// The top mask switches take their defaults from m_hasTopSide, so it has to stay declared before
// them. With a complexityLevelId of 0 it is false, and both start switched off.
GerberExportDialog::GerberExportDialog(const QString& view, const LayerList& layers)
    : ExportDialog(view, layers), m_hasTopSide(Board::Instance().complexityLevelId != 0) {
    title = uiText("project_export_gerber_export_label");
    connect(this, &PcbDialog::accepted, this, &GerberExportDialog::Export);
    connect(this, &ExportDialog::optionsChanged, this, &GerberExportDialog::leftOutChanged);
    // The notice depends on the board's elements as well as on the switches, so both signals
    // refresh it.
    connect(&PCBElementsHolder::Instance(), &PCBElementsHolder::elementsChanged, this,
            &GerberExportDialog::leftOutChanged);
}

QString GerberExportDialog::leftOutNotice() const {
    const PCBElementsHolder& store = PCBElementsHolder::Instance();
    // Builds an exporter afresh on each call, and never runs it, so the answer fits the present
    // elements and ticks.
    const LayerList layers =
        GerberExporter(store.elementList(), store.board(), projectMeta(), PrepareExportConfigPackage()).leftOutLayers();
    if (layers.empty())
        return {};
    QStringList names;
    for (const PCBLayer layer : layers)
        names << layer.description();
    return uiText("export_gerber_left_out", names.join(", "));
}

GerberExporterConfigPackage GerberExportDialog::PrepareExportConfigPackage() const {
    // Reads the switches and rows at the moment of the call. The title is the project's name, not
    // anything typed in the dialog.
    return {
        .gerberSettings = GerberSettingsBuilder()
                              .setFormat(CoordinateConfig::WRITTEN_FORMAT)
                              .setTitle(projectMeta().name)
                              .setDate(projectMeta().getCreated())
                              .setCreatorAppication(uiText("app_title") + " / " + uiText("app_version_number"))
                              .build(),
        .smdMaskConfig = {.offsetSmdMask = MASK_OFFSET, .isBottomSmdNeeded = m_smdBottom, .isTopSmdNeeded = m_smdTop},
        .solderMaskConfig = {.offsetPad = MASK_OFFSET,
                             .offsetSmdPad = MASK_OFFSET,
                             .offsetOther = MASK_OFFSET,
                             .isBottomNeeded = m_solderBottom,
                             .isTopNeeded = m_solderTop},
        .excellonConfig = {.isDrillFileNeeded = m_drill},
        .layerList = CollectSelectedLayers()};
}

void GerberExportDialog::Export() const {
    const PCBElementsHolder& store = PCBElementsHolder::Instance();
    // The callback captures nothing of the dialog, which may be gone when the result arrives.
    GerberExporter(store.elementList(), store.board(), projectMeta(), PrepareExportConfigPackage())
        .run(exportContext(), [](const GerberExportResult& result) { ToastManager::Instance().show(result.notice()); });
}

} // namespace lumetra
