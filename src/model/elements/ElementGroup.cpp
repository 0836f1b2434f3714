/*
 * Joins elements into a tree that moves, exports and is hit as one. The group owns its members
 * through shared pointers, and each member points back through m_place.parent; list and pointer
 * change together except in explode, which clears the pointers and leaves the list. While the
 * group is in the store, addElement and removeElement report to it, and a Batch encloses changes
 * of several steps. Mirroring, turning and asking for layers throw.
 */
#include "model/elements/ElementGroup.h"

#include "base/TextFormat.h"
#include "model/elements/ConnectablePcbElement.h"
#include "model/elements/GroupDuplicator.h"
#include "model/elements/NotImplementedError.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

using Box = std::optional<ContainerRectangle>;

// The pointer names a virtual method of the base, and the call still reaches each element's
// override. Elements without a box are passed over, and none at all gives no box.
Box unionOf(const ElementList& elements, Box (PCBElement::*boxOf)() const) {
    Box all;
    for (const ElementPtr& element : elements) {
        if (const Box box = std::invoke(boxOf, *element))
            all = all ? all->combineWith(*box) : box;
    }
    return all;
}

/// Depth first; groups are searched but never match.
ElementPtr findLeaf(const ElementGroup& group, const std::function<bool(const PCBElement&)>& matches) {
    for (const ElementPtr& member : group.elements()) {
        if (const auto* subgroup = member->as<ElementGroup>()) {
            if (ElementPtr found = findLeaf(*subgroup, matches))
                return found;
        } else if (matches(*member)) {
            return member;
        }
    }
    return nullptr;
}

// Climbs the parent links, and counts an element as within itself.
bool isWithin(const PCBElement& element, const PCBElement& container) {
    return &element == &container || (element.parent() && isWithin(*element.parent(), container));
}

} // namespace

ElementGroup::ElementGroup(const ElementList& elements) {
    addAllElements(elements);
}

ElementGroup& ElementGroup::operator=(const ElementGroup& other) {
    // Assigns only the base's state. The members stay, as a member has a single parent and cannot
    // belong to both groups.
    ElementOfKind::operator=(other);
    return *this;
}

ElementGroup::~ElementGroup() {
    // Members may outlive the group through other shared pointers, and their raw parent pointer
    // must not dangle. One that has since joined another group keeps its new parent.
    for (const ElementPtr& member : m_elements) {
        if (member->parent() == this)
            member->m_place.parent = nullptr;
    }
}

void ElementGroup::addElement(const ElementPtr& element) {
    // Taking in itself or a group that encloses it would close a cycle of parents and shared
    // pointers.
    if (!element || element->parent() == this || isWithin(*this, *element))
        return;
    // The argument may be the very entry of a list that is about to change.
    const ElementPtr member = element;
    const PCBElementsHolder::Batch batch;
    if (ElementGroup* previous = member->parent())
        previous->removeElement(*member);
    else
        PCBElementsHolder::Instance().detachElement(member);

    // After explode the list still names members that have left. The first addition drops them: an
    // exploded group of A and B that is given C holds only C.
    const bool wasExploded = !m_elements.empty() && m_elements.front()->parent() != this;
    if (wasExploded)
        m_elements.clear();
    member->m_place.parent = this;
    m_elements.push_back(member);
    if (isInStore())
        PCBElementsHolder::Instance().memberAdded(*this, member);
}

void ElementGroup::addAllElements(const ElementList& elements) {
    const PCBElementsHolder::Batch batch;
    // Iterates over a copy, since addElement erases from the former group's list, which may be the
    // very argument.
    for (const ElementPtr& element : ElementList(elements))
        addElement(element);
}

bool ElementGroup::removeElement(const PCBElement& element) {
    if (element.parent() != this)
        return false;
    const auto place = std::ranges::find(m_elements, &element, &ElementPtr::get);
    // Keeps the member alive past the erase, which may drop the last other reference. The search
    // cannot fail, as a member whose parent is this group is in its list.
    const ElementPtr member = *place;
    m_elements.erase(place);
    member->m_place.parent = nullptr;
    if (isInStore())
        PCBElementsHolder::Instance().memberRemoved(*this, member);
    return true;
}

bool ElementGroup::replaceElement(const PCBElement& source, const ElementPtr& destination) {
    // Searches subgroups too, but finds no group, so only leaves can be replaced. The replacement
    // goes to the end of the list of the group that held the source, not into the old place.
    const ElementPtr member = findSimpleElementByUuid(source.uuid);
    ElementGroup* holder = member ? member->parent() : nullptr;
    if (!holder || !destination)
        return false;
    const ElementPtr replacement = destination;
    const PCBElementsHolder::Batch batch;
    holder->removeElement(*member);
    holder->addElement(replacement);
    return true;
}

void ElementGroup::swapMember(PCBElement& member, const ElementPtr& replacement) {
    // Cleared first, because the assignment below may release the last reference to the member.
    // Unlike replaceElement, this keeps the place in the list and reports nothing to the store,
    // and the member must be in this list.
    member.m_place.parent = nullptr;
    replacement->m_place.parent = this;
    *std::ranges::find(m_elements, &member, &ElementPtr::get) = replacement;
}

void ElementGroup::explode() {
    // Keeps the group alive after the store has let go of it.
    const ElementPtr self = shared_from_this();
    PCBElementsHolder& store = PCBElementsHolder::Instance();
    const PCBElementsHolder::Batch batch;
    store.detachElement(self);
    for (const ElementPtr& member : m_elements) {
        if (member->parent() == this) {
            member->m_place.parent = nullptr;
            store.AddElement(member);
        }
    }
}

ElementGroup& ElementGroup::deleteContent() {
    const PCBElementsHolder::Batch batch;
    for (const ElementPtr& element : getAllContaining())
        PCBElementsHolder::Instance().RemoveElementHandleConnections(element);
    return *this;
}

std::shared_ptr<ElementGroup> ElementGroup::CreateCopyOfGroup(const UuidMapping& wantedUuids,
                                                              bool needToAddToPcbElementsHolder) {
    std::shared_ptr<ElementGroup> copy = GroupDuplicator(wantedUuids).duplicate(*this);
    if (needToAddToPcbElementsHolder)
        PCBElementsHolder::Instance().AddElement(copy);
    return copy;
}

ElementPtr ElementGroup::findSimpleElementByUuid(const QString& wanted) const {
    return findLeaf(*this, [&wanted](const PCBElement& leaf) { return leaf.uuid == wanted; });
}

std::shared_ptr<ConnectablePcbElement> ElementGroup::GetPadAtCoord(MetricCoord coord) const {
    return elementCast<ConnectablePcbElement>(findLeaf(
        *this, [coord](const PCBElement& leaf) { return leaf.as<ConnectablePcbElement>() && leaf.contains(coord); }));
}

std::shared_ptr<ConnectablePcbElement> ElementGroup::getConnectableElementForPin(const Pin& pin) {
    for (const ElementPtr& member : m_elements) {
        // Subgroups are skipped, so only direct members can answer, unlike in GetPadAtCoord.
        if (auto pad = member->as<ElementGroup>() ? nullptr : member->getConnectableElementForPin(pin))
            return pad;
    }
    return nullptr;
}

void ElementGroup::DeselectAllConnectableItem() {
    const PCBElementsHolder::Batch batch;
    for (const ElementPtr& element : getAllContaining()) {
        if (auto* pad = element->as<ConnectablePcbElement>())
            pad->setConnectionSelected(false);
    }
}

void ElementGroup::moveWithOffset(MetricCoord offsetVector) {
    const PCBElementsHolder::Batch batch;
    for (const ElementPtr& member : m_elements)
        member->moveWithOffset(offsetVector);
}

std::optional<MetricCoord> ElementGroup::getRelevantCoordForSnapping() const {
    std::optional<MetricCoord> firstPoint;
    // The first pad decides, even behind other members: in a group of a track and then a pad, the
    // pad's point is used. Without a pad it is the first point that a member offers.
    for (const ElementPtr& member : m_elements) {
        if (member->as<ConnectablePcbElement>())
            return member->getRelevantCoordForSnapping();
        if (!firstPoint)
            firstPoint = member->getRelevantCoordForSnapping();
    }
    return firstPoint;
}

bool ElementGroup::contains(MetricCoord coord) const {
    return std::ranges::any_of(m_elements, [coord](const ElementPtr& member) { return member->contains(coord); });
}

Box ElementGroup::containerRectangle() const {
    // An empty group still gets a default rectangle here, while hitBox gives none.
    return unionOf(m_elements, &PCBElement::containerRectangle).value_or(ContainerRectangle());
}

Box ElementGroup::hitBox() const {
    return unionOf(m_elements, &PCBElement::hitBox);
}

QString ElementGroup::toSvg(MetricCoord offset, const ExporterConfig& config) const {
    QString svg;
    // List order is paint order in SVG, so later members cover earlier ones.
    for (const ElementPtr& member : m_elements)
        svg += member->toSvg(offset, config);
    return svg;
}

void ElementGroup::mirrorVertical(MetricCoord) {
    throw NotImplementedError();
}

void ElementGroup::mirrorHorizontal(MetricCoord) {
    throw NotImplementedError();
}

void ElementGroup::rotate(MetricCoord, float) {
    throw NotImplementedError();
}

LayerList ElementGroup::getAffectedLayers() const {
    throw NotImplementedError();
}

QString ElementGroup::ToString() const {
    return formatText("Elements: {0}, Uuid: {1}", m_elements.size(), uuid);
}

} // namespace lumetra
