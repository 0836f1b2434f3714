#include "model/elements/GroupDuplicator.h"

#include "base/PcbLog.h"
#include "model/elements/Track.h"

namespace lumetra {
namespace {

using Level = std::vector<const ElementGroup*>;

/// The group, then its subgroups, then theirs.
std::vector<Level> levelsOf(const ElementGroup& top) {
    std::vector<Level> levels;
    for (Level next{&top}; !next.empty();) {
        for (const ElementGroup* group : levels.emplace_back(std::exchange(next, {}))) {
            for (const ElementPtr& member : group->elements()) {
                if (const auto* subgroup = member->as<ElementGroup>())
                    next.push_back(subgroup);
            }
        }
    }
    return levels;
}

/// The hierarchy as the debug log shows it.
QString describe(const std::vector<Level>& levels) {
    QString text = "\n----------------------------------------------------------------------"
                   "\n------------------ GROUP ANALYZER RESULT ------------------------------"
                   "\n----------------------------------------------------------------------";
    for (size_t depth = 0; depth < levels.size(); ++depth) {
        text += "\nL: " + QString::number(depth);
        if (depth == 0)
            text += " (TOP)";
        else if (depth + 1 == levels.size())
            text += " (BOTTOM)";
        for (const ElementGroup* group : levels[depth]) {
            text += "\n     GRP -- > " + group->uuid;
            for (const ElementPtr& member : group->elements()) {
                text += "\n            - ";
                if (member->kind() == ElementKind::ElementGroup)
                    text += "G-" + member->uuid;
                else
                    text += "E-" + QString::fromUtf8(member->className()) + " - " + member->uuid;
            }
        }
    }
    return text;
}

} // namespace

std::shared_ptr<ElementGroup> GroupDuplicator::duplicate(ElementGroup& source) {
    // Deepest first, so that the copy of a subgroup exists when its parent is built.
    const std::vector<Level> levels = levelsOf(source);
    if (PcbLog::isDebugEnabled())
        PcbLog::d("GroupAnalyzer", describe(levels));
    std::shared_ptr<ElementGroup> top;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        for (const ElementGroup* group : *level)
            m_groupCopies[group] = top = copyGroup(*group);
    }

    for (const ElementPtr& element : top->getAllContaining()) {
        auto* track = element->as<Track>();
        if (track && track->connectedPin1)
            relink(*track->connectedPin1, *top);
        if (track && track->connectedPin2)
            relink(*track->connectedPin2, *top);
    }
    top->mapping = m_newMapping;
    return top;
}

std::shared_ptr<ElementGroup> GroupDuplicator::copyGroup(const ElementGroup& source) {
    auto group = std::make_shared<ElementGroup>();
    for (const ElementPtr& member : source.elements()) {
        if (const ElementPtr copy = copyMember(*member)) {
            m_newMapping.emplace_back(member->uuid, copy->uuid);
            group->addElement(copy);
        }
    }
    source.applySchematicElementValuesToNewElement(*group);
    adopt(source, group);
    return group;
}

ElementPtr GroupDuplicator::copyMember(PCBElement& source) {
    if (source.kind() == ElementKind::ElementGroup)
        return m_groupCopies.value(&source);
    ElementPtr copy = source.kind() == ElementKind::Junction ? source.clone() : source.CreateCopy(false);
    if (copy)
        adopt(source, copy);
    return copy;
}

void GroupDuplicator::adopt(const PCBElement& source, const ElementPtr& copy) {
    const QString wanted = m_wantedUuids.value(source.uuid);
    m_newPinUuids.insert(copy->takeNewIdentity(wanted.isEmpty() ? newGuid() : wanted));
    if (!source.uuid.isEmpty())
        m_copies.insert(source.uuid, copy);
}

void GroupDuplicator::relink(PinSelectionHolder& link, const ElementGroup& top) const {
    const PCBElement* macro = m_copies.value(link.macroUuid()).get();
    const PCBElement* connected = m_copies.value(link.connectedUuid()).get();
    std::optional<Pin> pin = link.pin;
    if (pin && m_newPinUuids.contains(pin->uuid)) {
        pin->uuid = m_newPinUuids.value(pin->uuid);
        // A link does not record which group it is on; the pin tells that.
        macro = macro ? macro : &top;
    }
    if (!macro && !connected)
        return;
    const int pinNumber = link.pinNumber;
    link = PinSelectionHolder(macro ? macro : connected, std::move(pin), connected);
    link.pinNumber = pinNumber;
}

} // namespace lumetra
