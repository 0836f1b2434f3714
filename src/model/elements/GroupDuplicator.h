#pragma once

#include "model/elements/ElementGroup.h"

namespace lumetra {

class PinSelectionHolder;

/// Makes one deep copy of a group, for `ElementGroup::CreateCopyOfGroup`.
class GroupDuplicator {
public:
    explicit GroupDuplicator(const UuidMapping& wantedUuids) : m_wantedUuids(wantedUuids.begin(), wantedUuids.end()) {}

    std::shared_ptr<ElementGroup> duplicate(ElementGroup& source);

private:
    std::shared_ptr<ElementGroup> copyGroup(const ElementGroup& source);
    ElementPtr copyMember(PCBElement& source);
    void adopt(const PCBElement& source, const ElementPtr& copy);
    void relink(PinSelectionHolder& link, const ElementGroup& top) const;

    QHash<QString, QString> m_wantedUuids;
    /// In the order in which the members were copied.
    UuidMapping m_newMapping;
    QHash<const PCBElement*, ElementPtr> m_groupCopies;
    /// By the uuid of the source.
    QHash<QString, ElementPtr> m_copies;
    QHash<QString, QString> m_newPinUuids;
};

} // namespace lumetra
