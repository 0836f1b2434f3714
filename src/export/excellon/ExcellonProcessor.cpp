#include "export/excellon/ExcellonProcessor.h"

#include "export/excellon/ExcellonCommands.h"
#include "export/gerber/Commands.h"

namespace lumetra {
namespace {

using namespace ExcellonCommands;
using Commands::lines;

QString getExcellonHeader(const GerberSettings& settings, const Board& board) {
    QStringList comments = HeaderComments::describe(settings, board);
    comments << "Excellon drill file"
             << "Format: 3.3 (000.000)";
    QString header;
    for (const QString& comment : comments)
        header += lines(getCommand_Comment(comment));
    return header;
}

} // namespace

ExcellonProcessor::ExcellonProcessor(const GerberSettings& settings, const Board& board)
    : m_header(getExcellonHeader(settings, board)) {}

void ExcellonProcessor::addDrill(MetricCoord coord, float diameter) {
    m_drillsByToolId[m_toolDictionary.addIfNew(diameter).id].push_back(coord);
}

QString ExcellonProcessor::getProcessedExcellonII() const {
    return lines(m_header, getCommand_ToBeIgnored_Start(), getCommand_SetUnit_Metric(), getExcellonToolSet(),
                 getCommand_ToBeIgnored_Stop(), getCommand_SetMode_Drill(), getCommand_SetCoordinateMode_Absolut(),
                 getExcellonBody(), getCommand_EndOfFile());
}

QString ExcellonProcessor::getExcellonToolSet() const {
    QString toolSet;
    for (const ToolDictionaryItem& tool : m_toolDictionary.toolList())
        toolSet += lines(tool.getFormattedToolSet());
    return toolSet;
}

QString ExcellonProcessor::getExcellonBody() const {
    // A reader may not take a file for a drill file unless it names a tool.
    if (m_drillsByToolId.empty())
        return lines(getCommand_UnloadTool());
    QString body;
    for (const ToolDictionaryItem& tool : m_toolDictionary.toolList()) {
        body += lines('T' + tool.getFormattedId());
        for (const MetricCoord coord : m_drillsByToolId.at(tool.id))
            body += lines(getCommand_DrillAtPoint(coord));
    }
    return body;
}

} // namespace lumetra
