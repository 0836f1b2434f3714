#include "Figures.h"
#include "export/GerberExporter.h"
#include "model/ModelServices.h"
#include "platform/Configuration.h"
#include "support/ReferenceBoard.h"

#include <QTemporaryDir>

using namespace lumetra;

namespace {

constexpr int RUNS = 15;

/// The ten files of a double-sided board, on the disk and ready to be zipped.
void writeAllFiles(const ElementList& elements, const Board& board) {
    const GerberExporterConfigPackage config{.smdMaskConfig = {0.3f, false, true, true},
                                             .solderMaskConfig = {0.3f, 0.3f, 0.3f, false, true, true},
                                             .excellonConfig = {true},
                                             .layerList = ComplexityLevel().layers()};
    if (!GerberExporter(elements, board, {.name = "reference"}, config).makePack().generateFilesFromPack(config))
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
