// How long the Gerber and drill files of the reference board take to write. With a folder as its argument, it keeps
// the files of each board size there (as in: gerber_bench before/), so that a change can be checked byte for byte.

#include "Figures.h"
#include "export/GerberExporter.h"
#include "export/package/FileSystemUtil.h"
#include "model/ModelServices.h"
#include "platform/Configuration.h"
#include "support/ReferenceBoard.h"

#include <QDir>
#include <QFile>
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

void keepFiles(const QString& folder) {
    const QDir written(FileSystemUtil::DIR_EXPORTED_TEMP.getAbsolutePath());
    if (!QDir().mkpath(folder))
        throw std::runtime_error("The folder for the files could not be made");
    for (const QString& name : written.entryList(QDir::Files)) {
        QFile::remove(folder + '/' + name);
        if (!QFile::copy(written.filePath(name), folder + '/' + name))
            throw std::runtime_error("The files could not be kept");
    }
}

double exportMs(int elementCount, const QString& keptIn) {
    const ModelServices model;
    ReferenceBoard::load(elementCount);
    const double ms = bench::medianMs(RUNS, [&] { writeAllFiles(model.store.elementList(), model.store.board()); });
    if (!keptIn.isEmpty())
        keepFiles(keptIn + '/' + QString::number(elementCount));
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const QString keptIn = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QTemporaryDir dataDir;
    const Configuration configuration({.dataDir = dataDir.path()});
    bench::report("gerber_ms", exportMs(ReferenceBoard::ELEMENT_COUNT, keptIn), 40);
    bench::report("gerber_40k_ms", exportMs(4 * ReferenceBoard::ELEMENT_COUNT, keptIn), 160);
}
