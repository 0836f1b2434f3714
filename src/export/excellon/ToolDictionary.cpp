/*
 * Gives each distinct drill diameter a number and writes the tool words that the drill file is
 * made of.
 */
#include "export/excellon/ToolDictionary.h"

#include "base/NumberText.h"

namespace lumetra {

QString ToolDictionaryItem::getFormattedId() const {
    return QString::number(id).rightJustified(2, '0');
}

QString ToolDictionaryItem::getFormattedDiameter() const {
    return NumberText::fixed(diameter, 2);
}

QString ToolDictionaryItem::getFormattedToolSet() const {
    return 'T' + getFormattedId() + 'C' + getFormattedDiameter();
}

ToolDictionaryItem ToolDictionary::addIfNew(float diameter) {
    if (const ToolDictionaryItem* tool = getDictionaryItemByDrillDiameter(diameter))
        return *tool;
    // The braces are evaluated before the item is added, so the first tool gets 0 + 1 = 1 and ids
    // have no gaps.
    m_toolList.push_back({int(m_toolList.size()) + 1, diameter});
    return m_toolList.back();
}

const ToolDictionaryItem* ToolDictionary::getDictionaryItemByDrillDiameter(float diameter) const {
    const auto found = std::ranges::find(m_toolList, diameter, &ToolDictionaryItem::diameter);
    // This points into the vector, so adding a tool may leave it dangling. That is why addIfNew
    // returns a copy.
    return found == m_toolList.end() ? nullptr : &*found;
}

int ToolDictionary::getDictionaryId(float diameter) const {
    const ToolDictionaryItem* tool = getDictionaryItemByDrillDiameter(diameter);
    return tool ? tool->id : -1;
}

} // namespace lumetra
