#pragma once

#include "export/gerber/Aperture.h"

#include <QHash>

#include <deque>

namespace lumetra {

struct ApertureDictionaryItem {
    int dictionaryID;
    BaseAperture aperture;

    QString getFormattedId() const { return QString::number(dictionaryID); }
    /// At least two digits, as in "07", "42" or "123".
    static QString formatId(int id) { return QStringLiteral("%1").arg(id, id >= 100 ? 3 : 2, 10, QChar('0')); }
};

/// The apertures of one Gerber file, numbered from 10 in order of first use. The first is a circle of 0.5 mm.
class ApertureDictionary {
public:
    ApertureDictionary();

    /// Apertures that print alike share one number.
    const ApertureDictionaryItem& addIfNew(const BaseAperture& aperture);
    bool isInDictionary(const BaseAperture& aperture) const;
    /// Null when there is none.
    const BaseAperture* getApertureById(int id) const;

    const std::deque<ApertureDictionaryItem>& items() const { return m_items; }
    int getSize() const { return int(m_items.size()); }
    void clear();

private:
    std::deque<ApertureDictionaryItem> m_items;
    QHash<QString, size_t> m_indexByTemplate;
};

} // namespace lumetra
