/*
 * Builds a complete Gerber file for a copper layer, a solder mask or a paste mask. Each function
 * first draws the layer's elements into a `Body`, which also fills the file's own
 * `ApertureDictionary`, and only then has `assemble` join head, aperture definitions, preamble and
 * elements. That order matters, because the definitions stand before the elements in the file but
 * are known only once all of them are drawn. The masks share `maskFile`, which adds the board
 * sizes and the polarity.
 */
#include "export/gerber/GerberProcessor.h"

#include "export/gerber/Commands.h"
#include "export/gerber/GerberCode.h"
#include "export/gerber/GerberHeaderGenerator.h"
#include "export/gerber/PcbCommands.h"
#include "model/elements/Pad.h"
#include "model/elements/PadCopper.h"
#include "model/elements/SMDPad.h"

#include <numeric>

namespace lumetra::GerberProcessor {
namespace {

using namespace Commands;

/// The commands of the elements on one layer, with a blank line after each element that has any.
struct Body {
    /// These are written first, so that a clear hole in a letter cannot erase the copper of another element.
    GerberCode texts;
    // Every element that is not a text, in the order of the layer's list.
    GerberCode others;

    /// `draw` adds the commands of one element to the code that it is given.
    void add(const LayerElements& elements, PCBLayer layer, const auto& draw) {
        // `on` throws if the layer was not gathered beforehand.
        for (const PCBElement* element : elements.on(layer)) {
            GerberCode& code = element->kind() == ElementKind::Text ? texts : others;
            // An element may draw nothing, such as a pad without a mask opening, and the size
            // tells whether it did. Without the comparison such elements would leave stray blank
            // lines.
            const size_t before = code.size();
            draw(code, *element);
            if (code.size() != before)
                code.append("\n");
        }
    }
};

/// `preamble` lies between the aperture definitions and the elements. The parts are copied once, into the file.
QByteArray assemble(std::string_view head, const ApertureDictionary& dictionary, std::string_view preamble,
                    const Body& body) {
    // The dictionary must be complete here: an aperture added later would be selected in the body
    // without being defined.
    GerberCode definitions;
    for (const ApertureDictionaryItem& item : dictionary.items())
        definitions.lines(getCommand_Aperture_Add(item));
    definitions.lines(getCommand_setInterpolationMode_Linear()).append(preamble);

    // The order of this list is the order of the file. The texts stand before the other elements
    // because their clear regions erase what is already drawn.
    const std::string_view parts[] = {head, definitions.text(), body.texts.text(), body.others.text(),
                                      getCommand_EndOfFile()};
    QByteArray file;
    // The sum of all sizes is reserved first, so that the appends need not move the growing file.
    // The start value `qsizetype(0)` also sets the type in which the sizes are added up.
    file.reserve(std::accumulate(std::begin(parts), std::end(parts), qsizetype(0),
                                 [](qsizetype size, std::string_view part) { return size + qsizetype(part.size()); }));
    for (const std::string_view part : parts)
        file.append(part.data(), qsizetype(part.size()));
    return file;
}

QByteArray maskFile(const GerberSettings& settings, const Board& board, bool isInverted,
                    const ApertureDictionary& dictionary, const Body& openings) {
    using enum GerberSettings::LevelPolarity;
    CoordinateFormatter::setActualFormat(settings.getFormat());
    GerberCode head;
    head.append(GerberHeaderGenerator::generateHead(settings, board)).lines(getCommand_setBoardSizes(board));
    // This goes in as the preamble, so it holds when the first opening is drawn. In an inverted
    // file the background has to come before the switch to clear, since the openings are then cut
    // out of it; otherwise the openings themselves are drawn dark.
    GerberCode polarity;
    if (isInverted)
        polarity.lines(getCommand_drawBoardBackGround(board), getCommand_SetLevelPolarity(CLEAR));
    else
        polarity.lines(getCommand_SetLevelPolarity(DARK));
    return assemble(head.text(), dictionary, polarity.text(), openings);
}

/// `skips` says which SMD pads the file leaves covered.
void drawIfSmdPad(GerberCode& code, const PCBElement& element, ApertureDictionary& dictionary, float offset,
                  bool SMDPad::*skips) {
    // Elements of other kinds give null and are passed over. `skips` points to the flag that
    // counts for this file: `noMaskOpening` for the solder mask, `noPaste` for the paste.
    if (const auto* pad = element.as<SMDPad>(); pad && !(pad->*skips))
        PcbCommands::processSmdPad(code, *pad, dictionary, offset);
}

} // namespace

QByteArray getCopperLayer(const LayerElements& elements, const Board& board, PCBLayer layer,
                          const GerberExporterConfigPackage& config, ExcellonProcessor& drills) {
    ApertureDictionary dictionary;
    Body body;
    // The dictionary belongs to this file alone, while `drills` comes from the caller and collects
    // over several calls.
    body.add(elements, layer, [&](GerberCode& code, const PCBElement& element) {
        PcbCommands::processElement(code, element, layer, elements.level(), dictionary, drills);
    });
    return assemble(GerberHeaderGenerator::generateHead(config.gerberSettings, board), dictionary, {}, body);
}

QByteArray getSolderMask(const LayerElements& elements, const Board& board, PCBLayer basisLayer,
                         const GerberExporterConfigPackage& config) {
    // The result is then an empty array, without even a header. A board that has elements but no
    // pads on this layer still gets a whole file.
    if (elements.isBoardEmpty())
        return {};
    const SolderMaskConfig& mask = config.solderMaskConfig;
    ApertureDictionary dictionary;
    Body openings;
    openings.add(elements, basisLayer, [&](GerberCode& code, const PCBElement& element) {
        if (const auto* pad = element.as<Pad>()) {
            // A through-hole pad is opened in the shape of its copper on this layer, and not at
            // all where it has none there.
            if (const PositionableBasicShape* copper = padCopperOn(*pad, basisLayer, elements.level());
                copper && !pad->noMaskOpening)
                PcbCommands::processPad(code, *pad, *copper, dictionary, nullptr, mask.offsetPad);
        } else {
            // Tracks, texts and other elements fall through here too and draw nothing.
            drawIfSmdPad(code, element, dictionary, mask.offsetSmdPad, &SMDPad::noMaskOpening);
        }
    });
    return maskFile(config.gerberSettings, board, mask.isInverted, dictionary, openings);
}

QByteArray getSmdMask(const LayerElements& elements, const Board& board, PCBLayer basisLayer,
                      const GerberExporterConfigPackage& config) {
    if (elements.isBoardEmpty())
        return {};
    const SmdMaskConfig& paste = config.smdMaskConfig;
    ApertureDictionary dictionary;
    Body openings;
    // Through-hole pads get no paste, as only SMD pads are drawn.
    openings.add(elements, basisLayer, [&](GerberCode& code, const PCBElement& element) {
        drawIfSmdPad(code, element, dictionary, paste.offsetSmdMask, &SMDPad::noPaste);
    });
    return maskFile(config.gerberSettings, board, paste.isInverted, dictionary, openings);
}

} // namespace lumetra::GerberProcessor
