#pragma once

#include "export/gerber/ApertureDictionary.h"
#include "model/elements/ElementFwd.h"
#include "model/layers/ComplexityLevel.h"

namespace lumetra {

class ExcellonProcessor;
class GerberCode;
class Pad;
struct PositionableBasicShape;
class SMDPad;

/// Elements as Gerber commands, each on a line, added to `code`. They need dark polarity and linear interpolation,
/// and leave both so.
namespace PcbCommands {

/// Any element but a group, as it lies on `layer` of a board of `level`; nothing for a kind that is not manufactured.
void processElement(GerberCode& code, const PCBElement& element, PCBLayer layer, ComplexityLevel level,
                    ApertureDictionary& dictionary, ExcellonProcessor& drills);

/// `copper` is the pad's shape on the layer being drawn. A rounded pad grows by `offset` in diameter, the other shapes
/// by `offset` on every side. A pad on copper adds its hole to `drills`, which may be null, once.
void processPad(GerberCode& code, const Pad& pad, const PositionableBasicShape& copper, ApertureDictionary& dictionary,
                ExcellonProcessor* drills, float offset);
void processSmdPad(GerberCode& code, const SMDPad& pad, ApertureDictionary& dictionary, float offset);

} // namespace PcbCommands

} // namespace lumetra
