#pragma once

#include "export/gerber/GerberExporterConfigPackage.h"
#include "model/elements/ElementFwd.h"

#include <QByteArray>

namespace lumetra {

class ExcellonProcessor;

/// Whole Gerber files, in ASCII. `elements` are top-level elements; groups are entered at any depth.
namespace GerberProcessor {

/// What lies on a copper, silkscreen or outline layer. The holes of its pads are added to `drills`.
QByteArray getCopperLayer(const ElementList& elements, const Board& board, PCBLayer layer,
                          const GerberExporterConfigPackage& config, ExcellonProcessor& drills);

/// The openings for both kinds of pad on `basisLayer`. Both masks are empty when there are no elements.
QByteArray getSolderMask(const ElementList& elements, const Board& board, PCBLayer basisLayer,
                         const GerberExporterConfigPackage& config);
/// The solder paste on the SMD pads of `basisLayer`.
QByteArray getSmdMask(const ElementList& elements, const Board& board, PCBLayer basisLayer,
                      const GerberExporterConfigPackage& config);

} // namespace GerberProcessor

} // namespace lumetra
