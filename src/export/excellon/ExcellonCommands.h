#pragma once

#include "base/NumberText.h"
#include "export/gerber/CoordinateConfig.h"
#include "export/gerber/HeaderComments.h"
#include "model/geometry/MetricCoord.h"

#include <string>
#include <string_view>

/// The command words of an Excellon drill file, in ASCII. None ends with a line break.
namespace lumetra::ExcellonCommands {

/// Whatever the text holds, it stays a comment.
inline std::string getCommand_Comment(const QString& text) {
    // Nothing but printable ASCII is left.
    return ';' + HeaderComments::harmless(text).toStdString();
}
constexpr std::string_view getCommand_ToBeIgnored_Start() {
    return "M48";
}
/// With the number format: left to guess, a reader may put every hole at a tenth of its distance from the origin.
constexpr std::string_view getCommand_SetUnit_Metric() {
    return "METRIC,LZ,000.000";
}
constexpr std::string_view getCommand_ToBeIgnored_Stop() {
    return "%";
}
constexpr std::string_view getCommand_SetMode_Drill() {
    return "G05";
}
constexpr std::string_view getCommand_SetCoordinateMode_Absolut() {
    return "G90";
}
constexpr std::string_view getCommand_SetCoordinateMode_Incremental() {
    return "G91";
}
/// In units of 0.001 mm with three integer digits, as in "X012500Y-001500": short enough to need no allocation.
inline std::string getCommand_DrillAtPoint(MetricCoord point) {
    constexpr int DECIMALS = 3;
    constexpr int INTEGER_DIGITS = 3;
    CoordinateFormatter::setActualFormat(CoordinateConfig::Format::FORMAT_3_3);
    CoordinateConfig::checkFits<INTEGER_DIGITS, DECIMALS>(point.x);
    CoordinateConfig::checkFits<INTEGER_DIGITS, DECIMALS>(point.y);
    std::string word(1, 'X');
    NumberText::appendFixedDigits(word, point.x, DECIMALS, INTEGER_DIGITS);
    word += 'Y';
    NumberText::appendFixedDigits(word, point.y, DECIMALS, INTEGER_DIGITS);
    return word;
}
/// The tool list of a file without holes. A reader may not take a file for a drill file unless it names a tool, and
/// selecting none ("T00") is, to another, a tool that is not defined.
constexpr std::string_view getCommand_NoTools() {
    return ";No holes, so no tool from T01 on";
}
constexpr std::string_view getCommand_EndOfFile() {
    return "M30";
}

} // namespace lumetra::ExcellonCommands
