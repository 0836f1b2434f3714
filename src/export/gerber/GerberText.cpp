#include "export/gerber/GerberText.h"

#include "export/gerber/Commands.h"

namespace lumetra::GerberText {
namespace {

using namespace Commands;

QString getGerber(const RegionBlock& block) {
    using enum GerberSettings::LevelPolarity;
    QString code = lines(getCommand_SetLevelPolarity(block.isMainRegion ? DARK : CLEAR), getCommand_RegionMode_On());
    for (const CoordList& contour : block.contours)
        code += pathThrough(contour);
    return code + lines(getCommand_RegionMode_Off());
}

} // namespace

QString getGerberCode(const TextLayout& text) {
    QString code;
    for (const RegionBlock& block : text.outlines())
        code += getGerber(block);
    return code;
}

} // namespace lumetra::GerberText
