/*
 * Holds the selection as a list of leaf elements and a set of their uuids, and keeps it true while
 * the store replaces or removes objects. Signals from the store just mark the list as stale; the
 * next call of `SelectedList` looks the elements up again by uuid, so the list should be read
 * through it. Listeners are told later, when the store asks for a render or a replay has finished.
 * Groups are worked out from the parents of the selected leaves.
 */
#include "editor/selection/Selector.h"

#include "model/elements/ElementGroup.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/ProjectDrawer.h"

namespace lumetra {
namespace {

ElementList filtered(const ElementList& elements, const std::function<bool(const PCBElement&)>& isWanted) {
    ElementList result;
    std::ranges::copy_if(elements, std::back_inserter(result), [&](const ElementPtr& e) { return isWanted(*e); });
    return result;
}

// `groupOf` picks the direct or the outermost parent. Elements without one are passed over, and
// the groups come in the order in which they are first met.
ElementList distinctGroups(const ElementList& elements, ElementGroup* (PCBElement::*groupOf)() const) {
    ElementList groups;
    QSet<const ElementGroup*> seen;
    for (const ElementPtr& element : elements) {
        ElementGroup* group = std::invoke(groupOf, *element);
        if (group && !seen.contains(group)) {
            seen.insert(group);
            groups.push_back(group->shared_from_this());
        }
    }
    return groups;
}

} // namespace

Selector::Selector() {
    const auto* store = &PCBElementsHolder::Instance();
    // An empty selection has nothing to look up or announce, so it cannot become stale.
    const auto markStale = [this] {
        if (!m_selectedList.empty())
            m_stale = m_unannounced = true;
    };
    const auto markStaleFor = [this, markStale](const ElementPtr& element) {
        // A group counts whatever its uuid, because the set holds the uuids of leaves and a change
        // to a group may concern its members.
        if (element->kind() == ElementKind::ElementGroup || m_uuids.contains(element->uuid))
            markStale();
    };
    // Waiting for a render or the end of a replay turns a run of replacements into one
    // announcement.
    const auto catchUp = [this] {
        if (m_unannounced)
            announce();
    };
    connect(store, &PCBElementsHolder::elementRemoved, this, markStaleFor);
    connect(store, &PCBElementsHolder::elementReplaced, this, markStaleFor);
    connect(store, &PCBElementsHolder::elementsCleared, this, markStale);
    connect(store, &PCBElementsHolder::renderRequested, this, catchUp);
    connect(&ProjectDrawer::Instance(), &ProjectDrawer::replayFinished, this, catchUp);
}

const ElementList& Selector::SelectedList() const {
    if (m_stale)
        resolve();
    return m_selectedList;
}

void Selector::resolve() const {
    // Cleared first, so that a read of `SelectedList` during the loop does not start another
    // round.
    m_stale = false;
    const PCBElementsHolder::Batch batch;
    for (const ElementPtr& listed : std::exchange(m_selectedList, {})) {
        // The stored object may be a new one with the same uuid, so the flag is set on it and it
        // takes the old one's place in the list. The order is kept.
        const ElementPtr stored = PCBElementsHolder::Instance().FindElementByUuid(listed->uuid);
        if (stored) {
            stored->setSelected(true);
            m_selectedList.push_back(stored);
        } else {
            // A deleted group keeps its members, and may come back.
            listed->setSelected(false);
            m_uuids.remove(listed->uuid);
        }
    }
}

void Selector::announce() {
    // Reset before the signal, so that a change that comes up while listeners run is announced in
    // its turn.
    m_unannounced = false;
    // Called for its effect: the list is brought up to date before listeners are told.
    SelectedList();
    Q_EMIT selectionChanged();
}

void Selector::add(const ElementPtr& element) {
    for (const ElementPtr& leaf : element->getAllContaining()) {
        // The uuid set keeps duplicates out, as when a group is added after one of its members.
        // The board itself cannot be selected.
        if (leaf->kind() == ElementKind::Board || m_uuids.contains(leaf->uuid))
            continue;
        m_uuids.insert(leaf->uuid);
        m_selectedList.push_back(leaf);
        leaf->setSelected(true);
    }
}

void Selector::AddToSelection(const ElementPtr& element) {
    AddAllToSelection({element});
}

// However many elements are added, there is one announcement, and it comes even if they were all
// selected before.
void Selector::AddAllToSelection(const ElementList& elements) {
    const PCBElementsHolder::Batch batch;
    for (const ElementPtr& element : elements)
        add(element);
    announce();
}

void Selector::RemovefromSelection(const ElementPtr& element) {
    const PCBElementsHolder::Batch batch;
    // Brought up to date first because the erase below compares pointers; `element` has to be the
    // object that is in the store.
    SelectedList();
    element->setSelected(false);
    m_uuids.remove(element->uuid);
    std::erase(m_selectedList, element);
    announce();
}

void Selector::SelectAll() {
    const PCBElementsHolder::Batch batch;
    // Starting from nothing puts the list in the store's order, which also settles what counts as
    // the last selected item.
    DeselectAll();
    AddAllToSelection(PCBElementsHolder::Instance().elementList());
}

void Selector::DeselectAll() {
    if (SelectedList().empty())
        return;
    const PCBElementsHolder::Batch batch;
    m_uuids.clear();
    // The list is emptied before the flags change, so code that runs in response already sees no
    // selection.
    for (const ElementPtr& element : std::exchange(m_selectedList, {}))
        element->setSelected(false);
    announce();
}

bool Selector::isAnyItemSelectedByType(std::type_index type) const {
    return !getSelectedItemsByType(type).empty();
}

ElementList Selector::getSelectedItemsByType(std::type_index type) const {
    // Compares the exact dynamic type; an element of a derived class does not match its base.
    return filtered(SelectedList(), [&](const PCBElement& element) { return type == typeid(element); });
}

std::optional<std::type_index> Selector::GetTypeOfLastSelectedItem() const {
    if (SelectedList().empty())
        return {};
    // The direct access is sound because `SelectedList` has just resolved the list.
    const PCBElement& last = *m_selectedList.back();
    return typeid(last);
}

std::optional<ContainerRectangle> Selector::ContainerRectangleForSelection() const {
    // An empty selection gives a default rectangle, while one whose elements have no box gives no
    // value. Callers can tell the two apart.
    if (SelectedList().empty())
        return ContainerRectangle();
    std::optional<ContainerRectangle> bounds;
    for (const ElementPtr& element : m_selectedList) {
        if (const auto box = element->containerRectangle())
            bounds = bounds ? bounds->combineWith(*box) : *box;
    }
    return bounds;
}

ElementList Selector::getSimpleElements() const {
    return filtered(SelectedList(), std::not_fn(&PCBElement::isPartOfTheGroup));
}

// For a leaf in group B that lies within group A, this gives B and `getTopLevelGroups` gives A.
ElementList Selector::getGroups() const {
    return distinctGroups(SelectedList(), &PCBElement::parent);
}

ElementList Selector::getTopLevelGroups() const {
    return distinctGroups(SelectedList(), &PCBElement::getTopLevelParent);
}

bool Selector::canBeGrouped() const {
    // Counts outermost items, not leaves: three selected members of one group are one item and
    // cannot be grouped again.
    return PCBElementsHolder::getTopLevelItemsUnique(SelectedList()).size() > 1;
}

bool Selector::canBeUngrouped() const {
    // One grouped element is enough, even among ungrouped ones.
    return std::ranges::any_of(SelectedList(), &PCBElement::isPartOfTheGroup);
}

} // namespace lumetra
