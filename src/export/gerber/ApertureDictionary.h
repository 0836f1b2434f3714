#pragma once

#include "export/gerber/Aperture.h"

#include <QString>

#include <deque>
#include <unordered_map>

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
    struct HashExact {
        size_t operator()(const BaseAperture::Exact& exact) const;
    };

    std::deque<ApertureDictionaryItem> m_items;
    /// What decides which apertures share a number.
    std::unordered_map<std::string, size_t> m_indexByTemplate;
    /// Every aperture that was asked for, so that the next one of the same sizes needs no template: each element
    /// asks for one.
    std::unordered_map<BaseAperture::Exact, size_t, HashExact> m_indexByExact;
};

} // namespace lumetra
