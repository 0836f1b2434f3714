#pragma once

#include "model/store/PCBElementsHolder.h"

#include <array>

namespace lumetra {

/// The store's top-level elements in drawing order, with their cached boxes and what has happened to them since the
/// views were last told. Each element knows its slot, and a removal leaves a gap that is closed later, so that no
/// single change walks the list.
///
/// The boxes are also kept in a spatial tree, brought up to date only when asked for what overlaps an area, so that a
/// move of the whole board, which asks that once for every pad, does not walk the list each time. The sheet has a tree
/// of its own, of the boxes of what each element draws there, for the wires' routes.
class ElementSequence {
public:
    enum Side { OnBoard, OnSheet };

    ElementSequence();
    ~ElementSequence();

    static bool isListed(const PCBElement& element) { return element.m_place.slot != PCBElement::Place::NO_SLOT; }

    const ElementList& list();
    /// 0 for an element that is not listed.
    quint64 orderOf(const PCBElement& element) const;
    /// In drawing order. On the sheet, a box that only touches the area is found as well.
    ElementList overlapping(const ContainerRectangle& area, Side side = OnBoard);
    /// The box of all that the sheet draws, if it draws anything.
    std::optional<ContainerRectangle> sheetBounds();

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

    struct Box {
        /// The box that the tree holds for this slot; none for a gap, a box-less element or one that cannot be placed.
        std::optional<ContainerRectangle> box;
        /// The box is looked at again at the next query. Such a slot is among its tree's `staleBoxes`, unless the
        /// whole tree is to be built anew.
        bool isStale = false;
    };
    struct Slot {
        quint64 order = 0;
        std::array<Box, 2> boxes;
        News news = News::None;
    };
    class BoxTree;
    struct Tree {
        std::unique_ptr<BoxTree> tree;
        std::vector<size_t> staleBoxes;
        /// Slot numbers have moved, so the tree is built anew from all boxes at the next query.
        bool isStale = false;
    };

    void occupy(size_t index, const ElementPtr& element);
    size_t vacate(PCBElement& element);
    void closeGaps();
    void markBoxStale(size_t index);
    void refreshBoxes(Side side);

    /// These two run in parallel; a gap is a null element.
    ElementList m_elements;
    std::vector<Slot> m_slots;
    size_t m_gaps = 0;
    quint64 m_lastOrder = 0;

    std::array<Tree, 2> m_trees;

    bool m_wasCleared = false;
    ElementList m_removed;
    /// The elements whose slot has, or had, news.
    ElementList m_touched;
};

} // namespace lumetra
