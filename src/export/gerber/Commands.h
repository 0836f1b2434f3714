#pragma once

#include "export/gerber/ApertureDictionary.h"
#include "export/gerber/GerberSettings.h"
#include "model/elements/ElementFwd.h"
#include "model/layers/PCBLayer.h"

#include <string>
#include <string_view>

/// The command words of Gerber RS-274X, in ASCII. None ends with a line break. The words with coordinates are written
/// straight into the file by `GerberCode`.
namespace lumetra::Commands {

/// Whatever the text holds, it stays a comment.
std::string getCommand_Comment(const QString& text);
std::string getCommand_FormatStatement(GerberSettings::ZeroOmission zeroOmission,
                                       GerberSettings::CoordinateNotation notation, CoordinateConfig::Format format);
constexpr std::string_view getCommand_SetUnit() {
    return "%MOMM*%";
}
std::string_view getCommand_setUnit_deprecated(GerberSettings::Unit unit);
std::string getCommand_LayerName(PCBLayer layer);
std::string_view getCommand_SetLevelPolarity(GerberSettings::LevelPolarity polarity);
constexpr std::string_view getCommand_EndOfFile() {
    return "M02*";
}

std::string getCommand_Aperture_Add(const ApertureDictionaryItem& item);
std::string getCommand_Select_Aperture(const ApertureDictionaryItem& item);
std::string getCommand_Select_Aperture_with_G54(const ApertureDictionaryItem& item);

constexpr std::string_view getCommand_RegionMode_On() {
    return "G36*";
}
constexpr std::string_view getCommand_RegionMode_Off() {
    return "G37*";
}
constexpr std::string_view getCommand_setInterpolationMode_Linear() {
    return "G01*";
}
constexpr std::string_view getCommand_setInterpolationMode_Clockwise() {
    return "G02*";
}
constexpr std::string_view getCommand_setInterpolationMode_CounterClockwise() {
    return "G03*";
}
constexpr std::string_view getCommand_setInterpolationMode_Single_Quadrant_Mode() {
    return "G74*";
}
constexpr std::string_view getCommand_setInterpolationMode_Multi_Quadrant_Mode() {
    return "G75*";
}

/// Moves round the board without drawing.
std::string getCommand_setBoardSizes(const Board& board);
/// A dark region over the whole board.
std::string getCommand_drawBoardBackGround(const Board& board);

} // namespace lumetra::Commands
