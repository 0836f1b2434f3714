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
        for (const qsizetype length : std::ranges::subrange(lengths.begin(), lengths.upper_bound(name.size())))
            ++countsByPrefix[name.left(length)];
        name += QString::number(countsByPrefix[name]);
    }
    return names;
}

} // namespace lumetra
