#pragma once

#include "export/gerber/CoordinateConfig.h"
#include "export/gerber/HeaderComments.h"
#include "model/geometry/MetricCoord.h"

/// The command words of an Excellon drill file. None ends with a line break.
namespace lumetra::ExcellonCommands {

/// Whatever the text holds, it stays a comment.
inline QString getCommand_Comment(const QString& text) {
    return ';' + HeaderComments::harmless(text);
}
inline QString getCommand_ToBeIgnored_Start() {
    return "M48";
}
/// With the number format: left to guess, a reader may put every hole at a tenth of its distance from the origin.
inline QString getCommand_SetUnit_Metric() {
    return "METRIC,LZ,000.000";
}
inline QString getCommand_ToBeIgnored_Stop() {
    return "%";
}
inline QString getCommand_SetMode_Drill() {
    return "G05";
}
inline QString getCommand_SetCoordinateMode_Absolut() {
    return "G90";
}
inline QString getCommand_SetCoordinateMode_Incremental() {
    return "G91";
}
inline QString getCommand_DrillAtPoint(MetricCoord point) {
    CoordinateFormatter::setActualFormat(CoordinateConfig::Format::FORMAT_3_3);
    return point.getAsExcellonString();
}
inline QString getCommand_UnloadTool() {
    return "T00";
}
inline QString getCommand_EndOfFile() {
    return "M30";
}

} // namespace lumetra::ExcellonCommands
