#pragma once

#include "export/gerber/ApertureDictionary.h"
#include "export/gerber/GerberSettings.h"
#include "model/elements/ElementFwd.h"
#include "model/geometry/MetricCoord.h"
#include "model/layers/PCBLayer.h"

/// The command words of Gerber RS-274X. None ends with a line break.
namespace lumetra::Commands {

/// Whatever the text holds, it stays a comment.
QString getCommand_Comment(const QString& text);
QString getCommand_FormatStatement(GerberSettings::ZeroOmission zeroOmission,
                                   GerberSettings::CoordinateNotation notation, CoordinateConfig::Format format);
inline QString getCommand_SetUnit() {
    return QStringLiteral("%MOMM*%");
}
QString getCommand_setUnit_deprecated(GerberSettings::Unit unit);
QString getCommand_LayerName(PCBLayer layer);
QString getCommand_SetLevelPolarity(GerberSettings::LevelPolarity polarity);
inline QString getCommand_EndOfFile() {
    return QStringLiteral("M02*");
}

QString getCommand_Aperture_Add(const ApertureDictionaryItem& item);
QString getCommand_Select_Aperture(const ApertureDictionaryItem& item);
QString getCommand_Select_Aperture_with_G54(const ApertureDictionaryItem& item);

/// Draws to the point, moves to it, and flashes the aperture there.
QString getCommand_Move_Shutter_Open(MetricCoord point);
QString getCommand_Move_Shutter_Closed(MetricCoord point);
QString getCommand_Move_Shutter_Flash(MetricCoord point);
QString getCommand_CreateArc(MetricCoord endPoint, MetricCoord offsetToCenter);

inline QString getCommand_RegionMode_On() {
    return QStringLiteral("G36*");
}
inline QString getCommand_RegionMode_Off() {
    return QStringLiteral("G37*");
}
inline QString getCommand_setInterpolationMode_Linear() {
    return QStringLiteral("G01*");
}
inline QString getCommand_setInterpolationMode_Clockwise() {
    return QStringLiteral("G02*");
}
inline QString getCommand_setInterpolationMode_CounterClockwise() {
    return QStringLiteral("G03*");
}
inline QString getCommand_setInterpolationMode_Single_Quadrant_Mode() {
    return QStringLiteral("G74*");
}
inline QString getCommand_setInterpolationMode_Multi_Quadrant_Mode() {
    return QStringLiteral("G75*");
}

/// Moves round the board without drawing.
QString getCommand_setBoardSizes(const Board& board);
/// A dark region over the whole board.
QString getCommand_drawBoardBackGround(const Board& board);

/// The commands, each followed by a line break.
QString lines(const auto&... commands) {
    QString text;
    text.reserve(((commands.size() + 1) + ...));
    ((text.append(commands).append(u'\n')), ...);
    return text;
}

/// The lines that move to the first point and draw to each of the others.
QString pathThrough(const CoordList& points);

} // namespace lumetra::Commands
