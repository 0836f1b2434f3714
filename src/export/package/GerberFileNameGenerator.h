#pragma once

#include "export/package/GerberExportFile.h"

namespace lumetra::GerberFileNameGenerator {

/// As in "demo.top_layer.gbr".
QString getFileName(const QString& projectName, GerberExportFileType type, PCBLayer layer);

/// For a copper layer.
bool isBottom(PCBLayer layer);

} // namespace lumetra::GerberFileNameGenerator
