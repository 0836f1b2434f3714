/*
 * Writes laid-out text as filled regions, block by block in the order of the layout, since a clear
 * block erases only what was drawn before it.
 */
#include "export/gerber/GerberText.h"

#include "export/gerber/Commands.h"
#include "export/gerber/GerberCode.h"

namespace lumetra::GerberText {

void getGerberCode(GerberCode& code, const TextLayout& text) {
    using namespace Commands;
    using enum GerberSettings::LevelPolarity;
    for (const RegionBlock& block : text.outlines()) {
        code.lines(getCommand_SetLevelPolarity(block.isMainRegion ? DARK : CLEAR), getCommand_RegionMode_On());
        // All contours of a block share one region, each starting with its own move.
        for (const CoordList& contour : block.contours)
            code.pathThrough(contour);
        code.lines(getCommand_RegionMode_Off());
    }
}

} // namespace lumetra::GerberText
