#pragma once

#include "model/store/PCBElementsHolder.h"

namespace lumetra {

/// The store's top-level elements in drawing order, with their cached boxes and what has happened to them since the
/// views were last told. Each element knows its slot, and a removal leaves a gap that is closed later, so that no
/// single change walks the list.
class ElementSequence {
public:
    ~ElementSequence() { clear(); }

    static bool isListed(const PCBElement& element) { return element.m_place.slot != PCBElement::Place::NO_SLOT; }

    const ElementList& list();
    /// 0 for an element that is not listed.
    quint64 orderOf(const PCBElement& element) const;
    ElementList overlapping(const ContainerRectangle& area);

    void append(const ElementPtr& element);
    /// These three take a listed element.
    void remove(PCBElement& element);
    void replace(PCBElement& element, const ElementPtr& replacement);
    void markChanged(const PCBElement& element);
    void clear();

    /// Nothing when nothing has happened since the last call.
    std::optional<ElementChanges> takeChanges();

private:
    enum class News : char { None, Added, Changed };

    struct Slot {
        quint64 order = 0;
        std::optional<ContainerRectangle> hitBox;
        bool isBoxStale = false;
        News news = News::None;
    };

    void occupy(size_t index, const ElementPtr& element);
    size_t vacate(PCBElement& element);
    void closeGaps();

    /// These two run in parallel; a gap is a null element.
    ElementList m_elements;
    std::vector<Slot> m_slots;
    size_t m_gaps = 0;
    quint64 m_lastOrder = 0;

    bool m_wasCleared = false;
    ElementList m_removed;
    /// The elements whose slot has, or had, news.
    ElementList m_touched;
};

} // namespace lumetra
