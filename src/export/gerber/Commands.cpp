#include "export/gerber/Commands.h"

#include "export/gerber/HeaderComments.h"
#include "model/elements/Board.h"

#include <charconv>

namespace lumetra::Commands {
namespace {

CoordList outlineOf(const Board& board) {
    return {{0, board.height}, {board.width, board.height}, {board.width, 0}, {0, 0}, {0, board.height}};
}

/// Coordinate words have room for their operation.
QString withOperation(QString coordinates, QStringView operation) {
    coordinates += operation;
    return coordinates;
}

} // namespace

QString getCommand_Comment(const QString& text) {
    return "G04 " + HeaderComments::harmless(text) + '*';
}

QString getCommand_FormatStatement(GerberSettings::ZeroOmission zeroOmission,
                                   GerberSettings::CoordinateNotation notation, CoordinateConfig::Format format) {
    const QString digits = CoordinateFormatter::getFormatAsStiring(format);
    return QString("%FS") + (zeroOmission == GerberSettings::ZeroOmission::LEADING_ZEROS_OMITTED ? 'L' : 'T') +
           (notation == GerberSettings::CoordinateNotation::ABSOLUTE ? 'A' : 'I') + 'X' + digits + 'Y' + digits + "*%";
}

QString getCommand_setUnit_deprecated(GerberSettings::Unit unit) {
    return unit == GerberSettings::Unit::IMPERIAL ? "G70*" : "G71*";
}

QString getCommand_LayerName(PCBLayer layer) {
    return '%' + layer.description() + "*%";
}

QString getCommand_SetLevelPolarity(GerberSettings::LevelPolarity polarity) {
    return polarity == GerberSettings::LevelPolarity::CLEAR ? "%LPC*%" : "%LPD*%";
}

QString getCommand_Aperture_Add(const ApertureDictionaryItem& item) {
    return "%ADD" + item.getFormattedId() + item.aperture.getCommand_Aperture_Template() + "*%";
}

QString getCommand_Select_Aperture(const ApertureDictionaryItem& item) {
    // Every flash and line selects its aperture: this is written without passing through a number's own text.
    char text[16] = {'D'};
    char* end = std::to_chars(text + 1, std::end(text) - 1, item.dictionaryID).ptr;
    *end++ = '*';
    return QString::fromLatin1(text, end - text);
}

QString getCommand_Select_Aperture_with_G54(const ApertureDictionaryItem& item) {
    return "G54" + getCommand_Select_Aperture(item);
}

QString getCommand_Move_Shutter_Open(MetricCoord point) {
    return withOperation(point.getAsGerberString(), u"D01*");
}

QString getCommand_Move_Shutter_Closed(MetricCoord point) {
    return withOperation(point.getAsGerberString(), u"D02*");
}

QString getCommand_Move_Shutter_Flash(MetricCoord point) {
    return withOperation(point.getAsGerberString(), u"D03*");
}

QString getCommand_CreateArc(MetricCoord endPoint, MetricCoord offsetToCenter) {
    return withOperation(endPoint.getAsGerberString() + offsetToCenter.getAsGerberString(true), u"D01*");
}

QString getCommand_setBoardSizes(const Board& board) {
    QString moves;
    for (const MetricCoord corner : outlineOf(board))
        moves += getCommand_Move_Shutter_Closed(corner);
    return moves;
}

QString getCommand_drawBoardBackGround(const Board& board) {
    return getCommand_SetLevelPolarity(GerberSettings::LevelPolarity::DARK) + getCommand_RegionMode_On() +
           pathThrough(outlineOf(board)).remove('\n') + getCommand_RegionMode_Off();
}

QString pathThrough(const CoordList& points) {
    QString text;
    for (const MetricCoord point : points)
        text += lines(text.isEmpty() ? getCommand_Move_Shutter_Closed(point) : getCommand_Move_Shutter_Open(point));
    return text;
}

} // namespace lumetra::Commands
