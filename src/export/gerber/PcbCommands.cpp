/*
 * Turns one board element at a time into Gerber commands appended to the given code.
 * processElement picks a helper by the element's kind, and the helper passes width, coordinates
 * and fill on to the shape drawing functions. The same aperture dictionary goes to every shape,
 * while text does without it. Through-hole pads alone also reach the drill processor, and the two
 * pad functions take an offset, which processElement sets to 0 for the true size.
 */
#include "export/gerber/PcbCommands.h"

#include "export/excellon/ExcellonProcessor.h"
#include "export/gerber/Commands.h"
#include "export/gerber/GerberCode.h"
#include "export/gerber/GerberShapes.h"
#include "export/gerber/GerberText.h"
#include "model/elements/Arc.h"
#include "model/elements/Circle.h"
#include "model/elements/OutlineObject.h"
#include "model/elements/Pad.h"
#include "model/elements/PadCopper.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"

namespace lumetra::PcbCommands {
namespace {

using namespace Commands;
using namespace GerberShapes;

void processText(GerberCode& code, const Text& text) {
    GerberText::getGerberCode(code, text.layout());
    // Whatever polarity the text ends with, the next element must find dark again, or it could
    // erase instead of draw.
    code.lines(getCommand_SetLevelPolarity(GerberSettings::LevelPolarity::DARK));
}

void processTrack(GerberCode& code, const Track& track, ApertureDictionary& dictionary) {
    drawLineShape(code, track.width, track.coordList, dictionary);
}

void processOutline(GerberCode& code, const OutlineObject& outline, ApertureDictionary& dictionary) {
    if (outline.isFilled())
        drawRegion(code, outline.coordList);
    // The stroke is left out only for a filled outline without a width. Filled at width 0 gives
    // the region alone, filled at 0.2 gives region and stroke, and unfilled gives the stroke at
    // any width, even 0.
    if (!(outline.isFilled() && outline.width <= 0))
        drawLineShape(code, outline.width, outline.getCoordListForRender(), dictionary);
}

void processArc(GerberCode& code, const ArcBasedObject& arc, ApertureDictionary& dictionary) {
    drawArcShape(code, arc.width, dictionary, arc.wire, arc.kind() == ElementKind::FilledArc);
}

void processCircle(GerberCode& code, const CircleBasedObject& circle, ApertureDictionary& dictionary) {
    drawCircleShape(code, circle.width, dictionary, circle.centerCoord, circle.radius,
                    circle.kind() == ElementKind::FilledCircle);
}

} // namespace

void processElement(GerberCode& code, const PCBElement& element, PCBLayer layer, ComplexityLevel level,
                    ApertureDictionary& dictionary, ExcellonProcessor& drills) {
    switch (element.kind()) {
    case ElementKind::Track:
        return processTrack(code, *element.as<Track>(), dictionary);
    case ElementKind::Pad:
        // A null shape means no copper to draw on this layer, and then the hole is not passed on
        // from here either.
        if (const PositionableBasicShape* copper = padCopperOn(*element.as<Pad>(), layer, level))
            processPad(code, *element.as<Pad>(), *copper, dictionary, &drills, 0);
        return;
    // Only the pad case above looks at the layer and the level, so the caller decides which SMD
    // pads belong on the layer.
    case ElementKind::SMDPad:
        return processSmdPad(code, *element.as<SMDPad>(), dictionary, 0);
    case ElementKind::Text:
        return processText(code, *element.as<Text>());
    case ElementKind::Arc:
    case ElementKind::FilledArc:
        return processArc(code, *element.as<ArcBasedObject>(), dictionary);
    case ElementKind::Circle:
    case ElementKind::FilledCircle:
        return processCircle(code, *element.as<CircleBasedObject>(), dictionary);
    case ElementKind::Rectangle:
    case ElementKind::FilledRectangle:
    case ElementKind::Polygon:
        return processOutline(code, *element.as<OutlineObject>(), dictionary);
    // These kinds draw nothing. With no default label, a compiler can warn when a new kind is not
    // handled.
    case ElementKind::Board:
    case ElementKind::ElementGroup:
    case ElementKind::Junction:
    case ElementKind::MeasurementObject:
    case ElementKind::SettingsElement:
        break;
    }
}

void processPad(GerberCode& code, const Pad& pad, const PositionableBasicShape& copper, ApertureDictionary& dictionary,
                ExcellonProcessor* drills, float offset) {
    // This tests the pad's own layer, not the one being drawn.
    if (drills && pad.layer.isCopperBased())
        drills->addDrill(pad);
    drawPadShape(code, pad.position, pad.rotation, copper, offset, dictionary);
}

void processSmdPad(GerberCode& code, const SMDPad& pad, ApertureDictionary& dictionary, float offset) {
    drawPadShape(code, pad.position, pad.rotation, pad.shape, offset, dictionary);
}

} // namespace lumetra::PcbCommands
