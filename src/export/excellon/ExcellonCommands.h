#pragma once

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
inline QString getCommand_SetUnit_Metric() {
    return "METRIC";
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
    return point.getAsExcellonString();
}
inline QString getCommand_EndOfFile() {
    return "M30";
}

} // namespace lumetra::ExcellonCommands
