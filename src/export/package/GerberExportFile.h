#pragma once

#include "model/layers/PCBLayer.h"

#include <QByteArray>

namespace lumetra {

/// `COPPER` is an inner layer, and `SMD` the solder paste.
enum class GerberExportFileType { COPPER, OUTMOST_COPPER, SMD, SOLDERMASK, DRILL, SILKSCREEN, BOARD_OUTLINE };

struct GerberExportFile {
    QString fileName;
    GerberExportFileType fileType;
    /// No layer for the drill file.
    PCBLayer layer;
    /// ASCII, without the line break that ends the file on the disk.
    QByteArray content;
};

} // namespace lumetra
