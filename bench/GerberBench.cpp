#include "Figures.h"
#include "export/excellon/ExcellonProcessor.h"
#include "export/gerber/GerberProcessor.h"
#include "export/package/GerberExportPack.h"
#include "model/ModelServices.h"
#include "platform/Configuration.h"
#include "support/ReferenceBoard.h"

#include <QTemporaryDir>

using namespace lumetra;

namespace {

constexpr int RUNS = 15;

/// The ten files of a double-sided board, on the disk and ready to be zipped.
void writeAllFiles(const ElementList& elements, const Board& board) {
    using enum GerberExportFileType;
    const GerberExporterConfigPackage config{
        .smdMaskConfig = {0.3f}, .solderMaskConfig = {0.3f, 0.3f}, .layerList = ComplexityLevel().layers()};
    GerberExportPack pack({.name = "reference"}, {});
    ExcellonProcessor drills(config.gerberSettings, board);
    for (const PCBLayer layer : config.layerList) {
        const auto otherType = layer == PCBLayer::BOARD_OUTLINE ? BOARD_OUTLINE : SILKSCREEN;
        pack.addFile(layer.isCopperBased() ? OUTMOST_COPPER : otherType, layer,
                     GerberProcessor::getCopperLayer(elements, board, layer, config, drills));
        if (layer.isCopperBased()) {
            pack.addFile(SOLDERMASK, layer, GerberProcessor::getSolderMask(elements, board, layer, config));
            pack.addFile(SMD, layer, GerberProcessor::getSmdMask(elements, board, layer, config));
        }
    }
    pack.addFile(DRILL, {}, drills.getProcessedExcellonII());
    if (!pack.generateFilesFromPack(config))
        throw std::runtime_error("The files could not be written");
}

double exportMs(int elementCount) {
    const ModelServices model;
    ReferenceBoard::load(elementCount);
    return bench::medianMs(RUNS, [&] { writeAllFiles(model.store.elementList(), model.store.board()); });
}

} // namespace

int main() {
    const QTemporaryDir dataDir;
    const Configuration configuration({.dataDir = dataDir.path()});
    bench::report("gerber_ms", exportMs(ReferenceBoard::ELEMENT_COUNT), 40);
    bench::report("gerber_40k_ms", exportMs(4 * ReferenceBoard::ELEMENT_COUNT), 160);
}
