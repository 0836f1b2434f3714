#include "model/store/ElementSequence.h"

namespace lumetra {

const ElementList& ElementSequence::list() {
    if (m_gaps > 0)
        closeGaps();
    return m_elements;
}

quint64 ElementSequence::orderOf(const PCBElement& element) const {
    return isListed(element) ? m_slots[element.m_place.slot].order : 0;
}

ElementList ElementSequence::overlapping(const ContainerRectangle& area) {
    ElementList found;
    for (size_t index = 0; index < m_slots.size(); ++index) {
        Slot& slot = m_slots[index];
        if (slot.isBoxStale) {
            slot.hitBox = m_elements[index]->hitBox();
            slot.isBoxStale = false;
        }
        if (slot.hitBox && slot.hitBox->doesOverlap(area))
            found.push_back(m_elements[index]);
    }
    return found;
}

void ElementSequence::append(const ElementPtr& element) {
    m_elements.emplace_back();
    m_slots.push_back({.order = ++m_lastOrder});
    occupy(m_elements.size() - 1, element);
}

void ElementSequence::remove(PCBElement& element) {
    vacate(element);
    if (++m_gaps > m_elements.size() / 2)
        closeGaps();
}

void ElementSequence::replace(PCBElement& element, const ElementPtr& replacement) {
    occupy(vacate(element), replacement);
}

void ElementSequence::markChanged(const PCBElement& element) {
    Slot& slot = m_slots[element.m_place.slot];
    slot.isBoxStale = true;
    if (slot.news == News::None) {
        slot.news = News::Changed;
        m_touched.push_back(m_elements[element.m_place.slot]);
    }
}

void ElementSequence::clear() {
    for (const ElementPtr& element : list())
        element->m_place.slot = PCBElement::Place::NO_SLOT;
    m_elements.clear();
    m_slots.clear();
    m_removed.clear();
    m_touched.clear();
    m_wasCleared = true;
}

std::optional<ElementChanges> ElementSequence::takeChanges() {
    ElementChanges changes{std::exchange(m_wasCleared, false), std::exchange(m_removed, {})};
    ElementList touched = std::exchange(m_touched, {});
    std::erase_if(touched, [](const ElementPtr& element) { return !isListed(*element); });
    std::ranges::sort(touched, {}, [](const ElementPtr& element) { return element->m_place.slot; });
    for (ElementPtr& element : touched) {
        const News news = std::exchange(m_slots[element->m_place.slot].news, News::None);
        if (news != News::None)
            (news == News::Added ? changes.added : changes.changed).push_back(std::move(element));
    }
    if (!changes.cleared && changes.removed.empty() && touched.empty())
        return std::nullopt;
    return changes;
}

void ElementSequence::occupy(size_t index, const ElementPtr& element) {
    m_elements[index] = element;
    m_slots[index].isBoxStale = true;
    m_slots[index].news = News::Added;
    element->m_place.slot = index;
    m_touched.push_back(element);
}

size_t ElementSequence::vacate(PCBElement& element) {
    const size_t index = std::exchange(element.m_place.slot, PCBElement::Place::NO_SLOT);
    // The views need not hear of an element that they have never seen.
    if (m_slots[index].news != News::Added)
        m_removed.push_back(m_elements[index]);
    m_slots[index] = {.order = m_slots[index].order};
    m_elements[index].reset();
    return index;
}

void ElementSequence::closeGaps() {
    size_t kept = 0;
    for (size_t index = 0; index < m_elements.size(); ++index) {
        if (!m_elements[index])
            continue;
        if (index != kept) {
            m_elements[index]->m_place.slot = kept;
            m_elements[kept] = std::move(m_elements[index]);
            m_slots[kept] = m_slots[index];
        }
        ++kept;
    }
    m_elements.resize(kept);
    m_slots.resize(kept);
    m_gaps = 0;
}

} // namespace lumetra
