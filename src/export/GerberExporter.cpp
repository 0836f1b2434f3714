/*
 * Turns the ordered layers and mask options into a pack of files and has it delivered. fileTypeOf
 * and basisForMasks decide what is made, GerberProcessor makes the contents, and the pack collects
 * them. The same fileTypeOf tells leftOutLayers what the order or the board skips, so the two
 * answers agree.
 */
#include "export/GerberExporter.h"

#include "base/PcbLog.h"
#include "export/excellon/ExcellonProcessor.h"
#include "export/gerber/CoordinateConfig.h"
#include "export/gerber/GerberProcessor.h"
#include "model/elements/Board.h"

#include <set>

namespace lumetra {

using enum GerberExportFileType;

// The elements and the board must outlive this object. The complexity level is copied here, so a
// later change of it on the board is not seen.
GerberExporter::GerberExporter(const ElementList& elements, const Board& board, ProjectMeta project,
                               GerberExporterConfigPackage config)
    : m_elements(elements), m_board(board), m_project(std::move(project)),
      m_config(std::move(config)), m_complexityLevel{board.complexityLevelId} {}

GerberExportPack GerberExporter::makePack() const {
    const SolderMaskConfig& mask = m_config.solderMaskConfig;
    const SmdMaskConfig& paste = m_config.smdMaskConfig;
    const LayerList maskBases = basisForMasks(mask.isBottomNeeded, mask.isTopNeeded);
    const LayerList pasteBases = basisForMasks(paste.isBottomSmdNeeded, paste.isTopSmdNeeded);
    // Gathers the layers that the files below draw on, so that the elements are sorted once for
    // all of them. A layer may occur more than once: bottom copper is listed three times if it is
    // ordered and also needed for both masks.
    LayerList layers = maskBases;
    layers.insert(layers.end(), pasteBases.begin(), pasteBases.end());
    for (const PCBLayer layer : m_config.layerList) {
        if (fileTypeOf(layer))
            layers.push_back(layer);
    }
    const LayerElements elements(m_elements, layers, m_complexityLevel);

    GerberExportPack pack(m_project, m_complexityLevel);
    ExcellonProcessor drills(m_config.gerberSettings, m_board);
    for (const PCBLayer layer : m_config.layerList) {
        if (const auto type = fileTypeOf(layer))
            pack.addFile(*type, layer, GerberProcessor::getCopperLayer(elements, m_board, layer, m_config, drills));
    }
    for (const PCBLayer basis : maskBases)
        pack.addFile(SOLDERMASK, basis, GerberProcessor::getSolderMask(elements, m_board, basis, m_config));
    for (const PCBLayer basis : pasteBases)
        pack.addFile(SMD, basis, GerberProcessor::getSmdMask(elements, m_board, basis, m_config));

    // Has to follow the copper loop, which passes the same drill processor to every layer.
    if (m_config.excellonConfig.isDrillFileNeeded)
        pack.addFile(DRILL, {}, drills.getProcessedExcellonII());
    return pack;
}

void GerberExporter::run(QObject* context, const GerberExportPack::OnFinished& onFinished) const {
    // Declared outside the try block so that only the making of the files is guarded. A failure
    // there reports its status and returns, and deliver is not reached with an empty pack.
    std::optional<GerberExportPack> pack;
    try {
        pack = makePack();
    } catch (const CoordinateConfig::OutOfFormat& error) {
        PcbLog::w("GerberExporter", "The files were not made: {0}", QString(error.what()));
        return onFinished({GerberExportResult::Status::OutOfReach});
    } catch (const std::exception& error) {
        PcbLog::e("GerberExporter", "The files could not be made", error);
        return onFinished({GerberExportResult::Status::NotWritten});
    }
    pack->deliver(m_config, context, onFinished);
}

LayerList GerberExporter::leftOutLayers() const {
    std::set<int> used;
    for (const ElementPtr& element : m_elements) {
        // Looks into groups too, so a layer used only by a member of a group still counts.
        for (const ElementPtr& member : element->getAllContaining()) {
            for (const PCBLayer layer : member->getAffectedLayers())
                used.insert(layer.number());
        }
    }
    LayerList leftOut;
    for (const PCBLayer layer : PCBLayer::Values()) {
        const bool isForFiles = layer.isCopperBased() || layer == PCBLayer::SILKSCREEN_TOP ||
                                layer == PCBLayer::SILKSCREEN_BOTTOM || layer == PCBLayer::BOARD_OUTLINE;
        // Being ordered is not enough. On a single-sided board an ordered bottom silkscreen has no
        // file type, so it is reported if it holds elements.
        const bool isExported = fileTypeOf(layer) && std::ranges::count(m_config.layerList, layer) > 0;
        if (isForFiles && !isExported && used.contains(layer.number()))
            leftOut.push_back(layer);
    }
    return leftOut;
}

bool GerberExporter::isInnerCopperLayer(PCBLayer layer) const {
    return layer.isCopperBased() && layer != PCBLayer::COPPER_BOTTOM_0 && layer != PCBLayer::COPPER_TOP_0;
}

std::optional<GerberExportFileType> GerberExporter::fileTypeOf(PCBLayer layer) const {
    // The condition covers both tests: only an inner layer of a board that is not single-sided is
    // COPPER. With complexity level 0, every copper layer is OUTMOST_COPPER.
    if (layer.isCopperBased())
        return !isSingleSided() && isInnerCopperLayer(layer) ? COPPER : OUTMOST_COPPER;
    if (layer == PCBLayer::SILKSCREEN_TOP || (layer == PCBLayer::SILKSCREEN_BOTTOM && !isSingleSided()))
        return SILKSCREEN;
    if (layer == PCBLayer::BOARD_OUTLINE)
        return BOARD_OUTLINE;
    return std::nullopt;
}

LayerList GerberExporter::basisForMasks(bool isBottomNeeded, bool isTopNeeded) const {
    LayerList layers;
    // A single-sided board gets the bottom layer whatever was asked, and never the top one: asking
    // only for the top gives the bottom. On other boards, asking for neither gives an empty list
    // and so no file of that kind.
    if (isBottomNeeded || isSingleSided())
        layers.push_back(PCBLayer::COPPER_BOTTOM_0);
    if (isTopNeeded && !isSingleSided())
        layers.push_back(PCBLayer::COPPER_TOP_0);
    return layers;
}

} // namespace lumetra
