/*
 * Keeps elements in the order of their numbered slots, finds those that overlap an area with one
 * box tree per side, and gathers additions, changes and removals until `takeChanges` hands them
 * out. An element knows its own slot, so reaching it takes no search. A removal leaves an empty
 * slot, and closing the gaps later renumbers those behind it. Changes mark boxes as stale, and the
 * next query on a side brings that side's tree up to date first.
 */
#include "model/store/ElementSequence.h"

#include "model/elements/Junction.h"
#include "model/elements/Track.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <cmath>

namespace lumetra {
namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using TreeBox = bg::model::box<bg::model::point<float, 2, bg::cs::cartesian>>;
using TreeEntry = std::pair<TreeBox, size_t>;

/// Up to this many changed boxes, or an eighth of them, are moved in the tree one by one; beyond that, building it
/// anew from all boxes is quicker.
constexpr size_t MOST_BOXES_MOVED_SINGLY = 256;

TreeBox treeBoxOf(const ContainerRectangle& box) {
    return {{box.left(), box.bottom()}, {box.right(), box.top()}};
}

/// A box with a NaN overlaps nothing, so it is left out of the tree.
bool canBePlaced(const ContainerRectangle& box) {
    return !std::isnan(box.left()) && !std::isnan(box.right()) && !std::isnan(box.top()) && !std::isnan(box.bottom());
}

/// All that the element draws on the sheet: a part's lines and pins, a junction, a wire's route.
std::optional<ContainerRectangle> sheetBoxOf(const PCBElement& element) {
    CoordList points;
    if (const auto* junction = element.as<Junction>()) {
        points.push_back(junction->sheetPosition());
    } else if (element.schSymbol) {
        const MetricCoord at = element.sheetPosition();
        // Symbol lines are relative to the part, so its sheet position is added to both ends.
        for (const SchematicRenderLine& line : element.schSymbol->schematicRenderLines)
            points.insert(points.end(), {line.start.add(at), line.end.add(at)});
        for (const Pin& pin : element.schSymbol->pins)
            points.push_back(pin.getAbsolutePosition(element));
    }
    if (const auto* wire = element.as<Track>())
        points.insert(points.end(), wire->schematicCoordList.begin(), wire->schematicCoordList.end());
    return ContainerRectangle::createContainerRectangleFromVertexArray(points);
}

// An empty slot, an element without a box and a box with a NaN all give nothing, which keeps the
// slot out of the tree.
std::optional<ContainerRectangle> placedBoxOf(const PCBElement* element, ElementSequence::Side side) {
    if (!element)
        return std::nullopt;
    auto box = side == ElementSequence::OnBoard ? element->hitBox() : sheetBoxOf(*element);
    return box && canBePlaced(*box) ? box : std::nullopt;
}

} // namespace

class ElementSequence::BoxTree : public bgi::rtree<TreeEntry, bgi::rstar<16>> {
public:
    using rtree::rtree;
};

ElementSequence::ElementSequence() {
    for (Tree& tree : m_trees)
        tree.tree = std::make_unique<BoxTree>();
}

ElementSequence::~ElementSequence() {
    // Elements may outlive the sequence, and must not keep a slot number that points into it.
    clear();
}

const ElementList& ElementSequence::list() {
    // Closing the gaps gives the caller a list without nulls, but changes slot numbers.
    if (m_gaps > 0)
        closeGaps();
    return m_elements;
}

quint64 ElementSequence::orderOf(const PCBElement& element) const {
    return isListed(element) ? m_slots[element.m_place.slot].order : 0;
}

ElementList ElementSequence::overlapping(const ContainerRectangle& area, Side side) {
    if (!canBePlaced(area))
        return {};
    refreshBoxes(side);
    std::vector<TreeEntry> entries;
    m_trees[side].tree->query(bgi::intersects(treeBoxOf(area)), std::back_inserter(entries));
    std::vector<size_t> hits;
    hits.reserve(entries.size());
    for (const auto& [box, index] : entries) {
        // The tree narrows the choice and `doesOverlap` decides. A vacated slot has no box after
        // the refresh, so no hit is a null element.
        if (const auto& placed = m_slots[index].boxes[side].box; placed && placed->doesOverlap(area))
            hits.push_back(index);
    }
    // The tree answers in its own order; sorting by slot restores the list's.
    std::ranges::sort(hits);
    ElementList found;
    found.reserve(hits.size());
    for (const size_t index : hits)
        found.push_back(m_elements[index]);
    return found;
}

std::optional<ContainerRectangle> ElementSequence::sheetBounds() {
    refreshBoxes(OnSheet);
    const BoxTree& tree = *m_trees[OnSheet].tree;
    // An empty tree has no meaningful bounds.
    if (tree.empty())
        return std::nullopt;
    const TreeBox bounds = tree.bounds();
    return ContainerRectangle(bounds.min_corner().get<0>(), bounds.max_corner().get<0>(), bounds.min_corner().get<1>(),
                              bounds.max_corner().get<1>());
}

void ElementSequence::append(const ElementPtr& element) {
    m_elements.emplace_back();
    m_slots.push_back({.order = ++m_lastOrder});
    occupy(m_elements.size() - 1, element);
}

void ElementSequence::remove(PCBElement& element) {
    vacate(element);
    // Closing waits until more than half of the slots are empty, which spreads its cost over many
    // removals: of 10 slots, the sixth removal triggers it.
    if (++m_gaps > m_elements.size() / 2)
        closeGaps();
}

void ElementSequence::replace(PCBElement& element, const ElementPtr& replacement) {
    // The replacement inherits the slot and its order number, and no gap arises.
    occupy(vacate(element), replacement);
}

// The element must be listed, as its slot is used unchecked. One that is still to be reported as
// added stays so, since the views have yet to see it.
void ElementSequence::markChanged(const PCBElement& element) {
    markBoxStale(element.m_place.slot);
    Slot& slot = m_slots[element.m_place.slot];
    if (slot.news == News::None) {
        slot.news = News::Changed;
        m_touched.push_back(m_elements[element.m_place.slot]);
    }
}

void ElementSequence::clear() {
    // `list` closes the gaps first, so the loop meets no null.
    for (const ElementPtr& element : list())
        element->m_place.slot = PCBElement::Place::NO_SLOT;
    m_elements.clear();
    m_slots.clear();
    m_removed.clear();
    m_touched.clear();
    m_wasCleared = true;
    for (Tree& tree : m_trees) {
        tree.tree->clear();
        tree.staleBoxes.clear();
        tree.isStale = false;
    }
}

std::optional<ElementChanges> ElementSequence::takeChanges() {
    ElementChanges changes{std::exchange(m_wasCleared, false), std::exchange(m_removed, {})};
    ElementList touched = std::exchange(m_touched, {});
    std::erase_if(touched, [](const ElementPtr& element) { return !isListed(*element); });
    std::ranges::sort(touched, {}, [](const ElementPtr& element) { return element->m_place.slot; });
    for (ElementPtr& element : touched) {
        // An element that was taken out and put back can be in here twice; resetting its news at
        // the first visit makes the second one skip it.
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
    markBoxStale(index);
    m_slots[index].news = News::Added;
    element->m_place.slot = index;
    m_touched.push_back(element);
}

size_t ElementSequence::vacate(PCBElement& element) {
    const size_t index = std::exchange(element.m_place.slot, PCBElement::Place::NO_SLOT);
    // The views need not hear of an element that they have never seen.
    if (m_slots[index].news != News::Added)
        m_removed.push_back(m_elements[index]);
    m_slots[index].news = News::None;
    // The tree still holds the box; the next query takes it out.
    markBoxStale(index);
    m_elements[index].reset();
    return index;
}

void ElementSequence::closeGaps() {
    size_t kept = 0;
    for (size_t index = 0; index < m_elements.size(); ++index) {
        if (!m_elements[index])
            continue;
        // An element slides down to the first free slot, so with A, gap, B the slot of B goes from
        // 2 to 1. `kept` cannot pass `index`, so nothing unmoved is overwritten.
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
    // The stale slots keep their mark, and the rebuild looks at every slot.
    for (Tree& tree : m_trees) {
        tree.staleBoxes.clear();
        // The tree's entries carry the old slot numbers, so it must be built anew. The boxes
        // themselves moved with their slots and stay valid unless marked.
        tree.isStale = true;
    }
}

void ElementSequence::markBoxStale(size_t index) {
    for (const Side side : {OnBoard, OnSheet}) {
        // The flag keeps a slot from being listed twice.
        if (!std::exchange(m_slots[index].boxes[side].isStale, true))
            m_trees[side].staleBoxes.push_back(index);
    }
}

void ElementSequence::refreshBoxes(Side side) {
    Tree& tree = m_trees[side];
    // With 4000 slots, 500 stale boxes are still moved one by one and 501 lead to a rebuild; up to
    // 2048 slots the limit stays at 256.
    if (tree.isStale || tree.staleBoxes.size() > std::max(MOST_BOXES_MOVED_SINGLY, m_slots.size() / 8)) {
        std::vector<TreeEntry> entries;
        entries.reserve(m_slots.size());
        for (size_t index = 0; index < m_slots.size(); ++index) {
            Box& box = m_slots[index].boxes[side];
            if (std::exchange(box.isStale, false))
                box.box = placedBoxOf(m_elements[index].get(), side);
            if (box.box)
                entries.emplace_back(treeBoxOf(*box.box), index);
        }
        tree.tree = std::make_unique<BoxTree>(entries);
        tree.staleBoxes.clear();
        tree.isStale = false;
        return;
    }
    for (const size_t index : std::exchange(tree.staleBoxes, {})) {
        Box& box = m_slots[index].boxes[side];
        // The tree finds an entry by its value, so the old box must go out before `box.box` is
        // overwritten.
        if (box.box)
            tree.tree->remove(TreeEntry(treeBoxOf(*box.box), index));
        box.box = placedBoxOf(m_elements[index].get(), side);
        if (box.box)
            tree.tree->insert(TreeEntry(treeBoxOf(*box.box), index));
        box.isStale = false;
    }
}

} // namespace lumetra
