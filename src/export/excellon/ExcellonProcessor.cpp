/*
 * Pads are handed in one by one, and their hole positions are gathered per tool; the drill file is
 * then put together as text in one go. The constructor builds the header comments from the
 * settings and the board. After that, the tool dictionary and the map of positions grow together
 * under the same tool ids. Writing reads both without changing them, so a file holds just the pads
 * added before it was asked for.
 */
#include "export/excellon/ExcellonProcessor.h"

#include "export/excellon/ExcellonCommands.h"
#include "model/elements/Pad.h"

namespace lumetra {
namespace {

using namespace ExcellonCommands;

/// Each command followed by a line break.
void lines(std::string& text, const auto&... commands) {
    ((text.append(std::string_view(commands)) += '\n'), ...);
}

std::string getExcellonHeader(const GerberSettings& settings, const Board& board) {
    QStringList comments = HeaderComments::describe(settings, board);
    comments << "Excellon drill file"
             << "Format: 3.3 (000.000)";
    std::string header;
    for (const QString& comment : comments)
        lines(header, getCommand_Comment(comment));
    return header;
}

} // namespace

ExcellonProcessor::ExcellonProcessor(const GerberSettings& settings, const Board& board)
    : m_header(getExcellonHeader(settings, board)) {}

void ExcellonProcessor::addDrill(const Pad& pad) {
    // A pad is known by its address, so two pads with equal holes at one position are both
    // drilled. Pads must stay where they are until the last one is added.
    if (m_drilledPads.insert(&pad).second)
        m_drillsByToolId[m_toolDictionary.addIfNew(pad.hole.width).id].push_back(pad.position);
}

QByteArray ExcellonProcessor::getProcessedExcellonII() const {
    std::string file;
    lines(file, m_header, getCommand_ToBeIgnored_Start(), getCommand_SetUnit_Metric(), getExcellonToolSet(),
          getCommand_ToBeIgnored_Stop(), getCommand_SetMode_Drill(), getCommand_SetCoordinateMode_Absolut(),
          getExcellonBody(), getCommand_EndOfFile());
    return QByteArray(file.data(), qsizetype(file.size()));
}

std::string ExcellonProcessor::getExcellonToolSet() const {
    std::string toolSet;
    if (m_toolDictionary.toolList().empty())
        lines(toolSet, getCommand_NoTools());
    for (const ToolDictionaryItem& tool : m_toolDictionary.toolList())
        lines(toolSet, tool.getFormattedToolSet().toStdString());
    return toolSet;
}

std::string ExcellonProcessor::getExcellonBody() const {
    std::string body;
    for (const ToolDictionaryItem& tool : m_toolDictionary.toolList()) {
        lines(body, ('T' + tool.getFormattedId()).toStdString());
        // The lookup cannot fail, since a tool enters the dictionary only together with its first
        // position.
        for (const MetricCoord coord : m_drillsByToolId.at(tool.id))
            lines(body, getCommand_DrillAtPoint(coord));
    }
    return body;
}

} // namespace lumetra
