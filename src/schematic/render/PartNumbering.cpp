/*
 * Counts names by prefix in one pass over the parts, so names are not compared in pairs.
 */
#include "schematic/render/PartNumbering.h"

#include "model/elements/PCBElement.h"

#include <set>

namespace lumetra {

QStringList numberedNames(const ElementList& parts) {
    QStringList names;
    std::set<qsizetype> lengths;
    for (const ElementPtr& part : parts) {
        names.append(part->schName.value_or(QString()));
        lengths.insert(names.back().size());
    }

    QHash<QString, int> countsByPrefix;
    for (QString& name : names) {
        // With the names R, RL, R the lengths are 1 and 2, and the results are R1, RL1, R3.
        const auto end = lengths.upper_bound(name.size());
        for (auto length = lengths.begin(); length != end; ++length)
            ++countsByPrefix[name.left(*length)];
        name += QString::number(countsByPrefix[name]);
    }
    return names;
}

} // namespace lumetra
