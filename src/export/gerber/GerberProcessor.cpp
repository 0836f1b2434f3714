#include "export/gerber/GerberProcessor.h"

#include "export/gerber/Commands.h"
#include "export/gerber/GerberHeaderGenerator.h"
#include "export/gerber/PcbCommands.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Pad.h"
#include "model/elements/SMDPad.h"

namespace lumetra::GerberProcessor {
namespace {

using namespace Commands;
using DrawElement = std::function<QString(const PCBElement&)>;

/// The commands of the elements on one layer, with a blank line after each element.
struct Body {
    /// These are written first, so that a clear hole in a letter cannot erase the copper of another element.
    QString texts;
    QString others;

    void add(const ElementList& elements, PCBLayer layer, const DrawElement& draw) {
        for (const ElementPtr& element : elements) {
            if (const auto* group = element->as<ElementGroup>()) {
                add(group->elements(), layer, draw);
            } else if (element->isOnLayer(layer)) {
                if (const QString code = draw(*element); !code.isEmpty())
                    (element->kind() == ElementKind::Text ? texts : others).append(code).append(u'\n');
            }
        }
    }
};

/// `preamble` lies between the aperture definitions and the elements.
QString assemble(const QString& head, const ApertureDictionary& dictionary, const QString& preamble, const Body& body) {
    QString file = head;
    for (const ApertureDictionaryItem& item : dictionary.items())
        file += lines(getCommand_Aperture_Add(item));
    file += lines(getCommand_setInterpolationMode_Linear()) + preamble;
    return QStringList{file, body.texts, body.others, getCommand_EndOfFile()}.join(QString());
}

QString maskFile(const GerberSettings& settings, const Board& board, bool isInverted,
                 const ApertureDictionary& dictionary, const Body& openings) {
    using enum GerberSettings::LevelPolarity;
    CoordinateFormatter::setActualFormat(settings.getFormat());
    const QString head = GerberHeaderGenerator::generateHead(settings, board) + lines(getCommand_setBoardSizes(board));
    const QString polarity = isInverted
                                 ? lines(getCommand_drawBoardBackGround(board), getCommand_SetLevelPolarity(CLEAR))
                                 : lines(getCommand_SetLevelPolarity(DARK));
    return assemble(head, dictionary, polarity, openings);
}

QString drawIfSmdPad(const PCBElement& element, ApertureDictionary& dictionary, float offset) {
    const auto* pad = element.as<SMDPad>();
    return pad ? PcbCommands::processSmdPad(*pad, dictionary, offset) : QString();
}

} // namespace

QString getCopperLayer(const ElementList& elements, const Board& board, PCBLayer layer,
                       const GerberExporterConfigPackage& config, ExcellonProcessor& drills) {
    ApertureDictionary dictionary;
    Body body;
    body.add(elements, layer,
             [&](const PCBElement& element) { return PcbCommands::processElement(element, dictionary, drills); });
    return assemble(GerberHeaderGenerator::generateHead(config.gerberSettings, board), dictionary, {}, body);
}

QString getSolderMask(const ElementList& elements, const Board& board, PCBLayer basisLayer,
                      const GerberExporterConfigPackage& config) {
    if (elements.empty())
        return {};
    const SolderMaskConfig& mask = config.solderMaskConfig;
    ApertureDictionary dictionary;
    Body openings;
    openings.add(elements, basisLayer, [&](const PCBElement& element) {
        const auto* pad = element.as<Pad>();
        return pad ? PcbCommands::processPad(*pad, dictionary, nullptr, mask.offsetPad)
                   : drawIfSmdPad(element, dictionary, mask.offsetSmdPad);
    });
    return maskFile(config.gerberSettings, board, mask.isInverted, dictionary, openings);
}

QString getSmdMask(const ElementList& elements, const Board& board, PCBLayer basisLayer,
                   const GerberExporterConfigPackage& config) {
    if (elements.empty())
        return {};
    const SmdMaskConfig& paste = config.smdMaskConfig;
    ApertureDictionary dictionary;
    Body openings;
    openings.add(elements, basisLayer,
                 [&](const PCBElement& element) { return drawIfSmdPad(element, dictionary, paste.offsetSmdMask); });
    return maskFile(config.gerberSettings, board, paste.isInverted, dictionary, openings);
}

} // namespace lumetra::GerberProcessor
