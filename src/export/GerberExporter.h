#pragma once

#include "export/package/GerberExportPack.h"
#include "model/elements/ElementFwd.h"

namespace lumetra {

/// One Gerber export: decides which layers and options become which files. It only refers to the elements and the
/// board.
class GerberExporter {
public:
    GerberExporter(const ElementList& elements, const Board& board, ProjectMeta project,
                   GerberExporterConfigPackage config);

    /// Every file of the order: the layers in the order's sequence, then the masks, then the drill file.
    GerberExportPack makePack() const;
    /// Makes the files and has the pack deliver them.
    void run(QObject* context, const GerberExportPack::OnFinished& onFinished) const;
    /// The copper, silkscreen and outline layers that hold elements but become no file, because the order or the
    /// board leaves them out; in the order of the layer table.
    LayerList leftOutLayers() const;

private:
    bool isSingleSided() const { return m_complexityLevel.id == 0; }
    bool isInnerCopperLayer(PCBLayer layer) const;
    /// Nothing for a layer that gives no file.
    std::optional<GerberExportFileType> fileTypeOf(PCBLayer layer) const;
    /// The outer copper layers that get a mask file of one kind.
    LayerList basisForMasks(bool isBottomNeeded, bool isTopNeeded) const;

    const ElementList& m_elements;
    const Board& m_board;
    ProjectMeta m_project;
    GerberExporterConfigPackage m_config;
    ComplexityLevel m_complexityLevel;
};

} // namespace lumetra
