#include "export/gerber/PcbCommands.h"

#include "export/excellon/ExcellonProcessor.h"
#include "export/gerber/Commands.h"
#include "export/gerber/GerberShapes.h"
#include "export/gerber/GerberText.h"
#include "model/elements/Arc.h"
#include "model/elements/Circle.h"
#include "model/elements/OutlineObject.h"
#include "model/elements/Pad.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"

namespace lumetra::PcbCommands {
namespace {

using namespace Commands;
using namespace GerberShapes;

QString processText(const Text& text) {
    return GerberText::getGerberCode(text.layout()) +
           lines(getCommand_SetLevelPolarity(GerberSettings::LevelPolarity::DARK));
}

QString processTrack(const Track& track, ApertureDictionary& dictionary) {
    return drawLineShape(track.width, track.coordList, dictionary);
}

QString processOutline(const OutlineObject& outline, ApertureDictionary& dictionary) {
    QString fill = outline.isFilled() ? drawRegion(outline.coordList) : QString();
    if (outline.isFilled() && outline.width <= 0)
        return fill;
    return fill + drawLineShape(outline.width, outline.getCoordListForRender(), dictionary);
}

QString processArc(const ArcBasedObject& arc, ApertureDictionary& dictionary) {
    return drawArcShape(arc.width, dictionary, arc.wire, arc.kind() == ElementKind::FilledArc);
}

QString processCircle(const CircleBasedObject& circle, ApertureDictionary& dictionary) {
    return drawCircleShape(circle.width, dictionary, circle.centerCoord, circle.radius,
                           circle.kind() == ElementKind::FilledCircle);
}

} // namespace

QString processElement(const PCBElement& element, ApertureDictionary& dictionary, ExcellonProcessor& drills) {
    switch (element.kind()) {
    case ElementKind::Track:
        return processTrack(*element.as<Track>(), dictionary);
    case ElementKind::Pad:
        return processPad(*element.as<Pad>(), dictionary, &drills, 0);
    case ElementKind::SMDPad:
        return processSmdPad(*element.as<SMDPad>(), dictionary, 0);
    case ElementKind::Text:
        return processText(*element.as<Text>());
    case ElementKind::Arc:
    case ElementKind::FilledArc:
        return processArc(*element.as<ArcBasedObject>(), dictionary);
    case ElementKind::Circle:
    case ElementKind::FilledCircle:
        return processCircle(*element.as<CircleBasedObject>(), dictionary);
    case ElementKind::Rectangle:
    case ElementKind::FilledRectangle:
    case ElementKind::Polygon:
        return processOutline(*element.as<OutlineObject>(), dictionary);
    case ElementKind::Board:
    case ElementKind::ElementGroup:
    case ElementKind::Junction:
    case ElementKind::MeasurementObject:
    case ElementKind::SettingsElement:
        break;
    }
    return {};
}

QString processPad(const Pad& pad, ApertureDictionary& dictionary, ExcellonProcessor* drills, float offset) {
    if (drills && pad.layer.isCopperBased())
        drills->addDrill(pad.position, pad.hole.width);
    return drawPadShape(pad.position, pad.rotation, pad.shape1, offset, dictionary);
}

QString processSmdPad(const SMDPad& pad, ApertureDictionary& dictionary, float offset) {
    return drawPadShape(pad.position, pad.rotation, pad.shape, offset, dictionary);
}

} // namespace lumetra::PcbCommands
