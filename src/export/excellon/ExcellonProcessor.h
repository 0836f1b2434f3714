#pragma once

#include "export/excellon/ToolDictionary.h"
#include "export/gerber/GerberSettings.h"
#include "model/elements/ElementFwd.h"
#include "model/geometry/MetricCoord.h"

#include <QByteArray>

#include <map>
#include <string>
#include <unordered_set>

namespace lumetra {

class Pad;

/// Collects the holes while the copper layers of one export are drawn, and then writes the drill file.
class ExcellonProcessor {
public:
    ExcellonProcessor(const GerberSettings& settings, const Board& board);

    /// The hole of a through-hole pad is drilled once, however many layers carry its copper.
    void addDrill(const Pad& pad);

    /// In ASCII.
    QByteArray getProcessedExcellonII() const;

private:
    std::string getExcellonToolSet() const;
    std::string getExcellonBody() const;

    std::string m_header;
    ToolDictionary m_toolDictionary;
    std::map<int, CoordList> m_drillsByToolId;
    std::unordered_set<const Pad*> m_drilledPads;
};

} // namespace lumetra
