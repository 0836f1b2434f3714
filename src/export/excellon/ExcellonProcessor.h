#pragma once

#include "export/excellon/ToolDictionary.h"
#include "export/gerber/GerberSettings.h"
#include "model/elements/ElementFwd.h"
#include "model/geometry/MetricCoord.h"

#include <map>

namespace lumetra {

/// Collects the holes while the copper layers of one export are drawn, and then writes the drill file.
class ExcellonProcessor {
public:
    ExcellonProcessor(const GerberSettings& settings, const Board& board);

    void addDrill(MetricCoord coord, float diameter);

    QString getProcessedExcellonII() const;

private:
    QString getExcellonToolSet() const;
    QString getExcellonBody() const;

    QString m_header;
    ToolDictionary m_toolDictionary;
    std::map<int, CoordList> m_drillsByToolId;
};

} // namespace lumetra
