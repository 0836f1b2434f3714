/*
 * Builds those Gerber command words that depend on settings, apertures or the board. Most are put
 * together as plain strings, while the two that trace the board pass its outline through
 * GerberCode. Nothing is kept between calls, so the order in the file is up to the caller.
 */
#include "export/gerber/Commands.h"

#include "export/gerber/GerberCode.h"
#include "export/gerber/HeaderComments.h"
#include "model/elements/Board.h"

namespace lumetra::Commands {
namespace {

CoordList outlineOf(const Board& board) {
    // The first corner is repeated at the end to close the outline. A board of 100 by 80 gives (0,
    // 80), (100, 80), (100, 0), (0, 0) and (0, 80).
    return {{0, board.height}, {board.width, board.height}, {board.width, 0}, {0, 0}, {0, board.height}};
}

} // namespace

std::string getCommand_Comment(const QString& text) {
    // Nothing but printable ASCII is left.
    return "G04 " + HeaderComments::harmless(text).toStdString() + '*';
}

std::string getCommand_FormatStatement(GerberSettings::ZeroOmission zeroOmission,
                                       GerberSettings::CoordinateNotation notation, CoordinateConfig::Format format) {
    const std::string digits = CoordinateFormatter::getFormatAsStiring(format).toStdString();
    // With leading zeros omitted, absolute coordinates and the digits "33", this gives
    // "%FSLAX33Y33*%".
    return std::string("%FS") + (zeroOmission == GerberSettings::ZeroOmission::LEADING_ZEROS_OMITTED ? 'L' : 'T') +
           (notation == GerberSettings::CoordinateNotation::ABSOLUTE ? 'A' : 'I') + 'X' + digits + 'Y' + digits + "*%";
}

std::string_view getCommand_setUnit_deprecated(GerberSettings::Unit unit) {
    return unit == GerberSettings::Unit::IMPERIAL ? "G70*" : "G71*";
}

std::string getCommand_LayerName(PCBLayer layer) {
    return ('%' + layer.description() + "*%").toStdString();
}

std::string_view getCommand_SetLevelPolarity(GerberSettings::LevelPolarity polarity) {
    return polarity == GerberSettings::LevelPolarity::CLEAR ? "%LPC*%" : "%LPD*%";
}

std::string getCommand_Aperture_Add(const ApertureDictionaryItem& item) {
    // The dictionary's first aperture gives "%ADD10C,0.5*%". The template has to follow the number
    // directly.
    return "%ADD" + item.getFormattedId().toStdString() + item.aperture.getCommand_Aperture_Template() + "*%";
}

std::string getCommand_Select_Aperture(const ApertureDictionaryItem& item) {
    // No padding is needed, as dictionary numbers start at 10.
    return 'D' + std::to_string(item.dictionaryID) + '*';
}

std::string getCommand_Select_Aperture_with_G54(const ApertureDictionaryItem& item) {
    return "G54" + getCommand_Select_Aperture(item);
}

std::string getCommand_setBoardSizes(const Board& board) {
    GerberCode moves;
    for (const MetricCoord corner : outlineOf(board))
        moves.word(corner, GerberCode::MOVE);
    return moves.take();
}

std::string getCommand_drawBoardBackGround(const Board& board) {
    const CoordList outline = outlineOf(board);
    GerberCode region;
    // The polarity has to come before G36, since between G36 and G37 only the words of the contour
    // may stand. It remains dark for what is written afterwards.
    region.append(getCommand_SetLevelPolarity(GerberSettings::LevelPolarity::DARK)).append(getCommand_RegionMode_On());
    // The first corner only places the pen. The four draws after it end where it began, as a
    // region's contour must be closed.
    for (auto corner = outline.begin(); corner != outline.end(); ++corner)
        region.word(*corner, corner == outline.begin() ? GerberCode::MOVE : GerberCode::DRAW);
    return region.append(getCommand_RegionMode_Off()).take();
}

} // namespace lumetra::Commands
