#pragma once

#include "export/gerber/GerberExporterConfigPackage.h"
#include "export/gerber/LayerElements.h"

#include <QByteArray>

namespace lumetra {

class ExcellonProcessor;

/// Whole Gerber files, in ASCII. `elements` must have been asked for the layer of the file.
namespace GerberProcessor {

/// What lies on a copper, silkscreen or outline layer. The holes of its pads are added to `drills`.
QByteArray getCopperLayer(const LayerElements& elements, const Board& board, PCBLayer layer,
                          const GerberExporterConfigPackage& config, ExcellonProcessor& drills);

/// The openings for both kinds of pad on `basisLayer`. Both masks are empty when the board has no
/// elements at all.
QByteArray getSolderMask(const LayerElements& elements, const Board& board, PCBLayer basisLayer,
                         const GerberExporterConfigPackage& config);
/// The solder paste on the SMD pads of `basisLayer`.
QByteArray getSmdMask(const LayerElements& elements, const Board& board, PCBLayer basisLayer,
                      const GerberExporterConfigPackage& config);

} // namespace GerberProcessor

} // namespace lumetra
