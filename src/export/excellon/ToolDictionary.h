#pragma once

#include <QString>

#include <vector>

namespace lumetra {

struct ToolDictionaryItem {
    int id;
    float diameter;

    /// As in "01", "0.80" and "T01C0.80".
    QString getFormattedId() const;
    QString getFormattedDiameter() const;
    QString getFormattedToolSet() const;
};

/// The drill bits of one file, numbered from 1 in order of first use. Diameters are compared exactly.
class ToolDictionary {
public:
    ToolDictionaryItem addIfNew(float diameter);
    /// Null when there is none.
    const ToolDictionaryItem* getDictionaryItemByDrillDiameter(float diameter) const;
    bool isInDictionary(float diameter) const { return getDictionaryItemByDrillDiameter(diameter) != nullptr; }
    /// -1 when there is none.
    int getDictionaryId(float diameter) const;
    /// -1 for an empty dictionary, as for one that was never filled.
    int getSize() const { return m_toolList.empty() ? -1 : int(m_toolList.size()); }
    void clear() { m_toolList.clear(); }

    const std::vector<ToolDictionaryItem>& toolList() const { return m_toolList; }

private:
    std::vector<ToolDictionaryItem> m_toolList;
};

} // namespace lumetra
