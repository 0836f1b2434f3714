/*
 * Answers questions about the open design without changing it. Lookups by uuid, pin or link take
 * raw matches from the index, filter them by group membership where that matters, and sort them by
 * drawing order, so that the first match is a defined one. Questions about an area go to the
 * sequence and its trees, while those about a point on the sheet walk the whole list. The static
 * helpers at the end lead from members to their outermost groups, and the sorting here relies on
 * them too.
 */
#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/elements/Track.h"
#include "model/store/ElementIndex.h"
#include "model/store/ElementSequence.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

/// Covers the rounding by which a box may fall short of its shape.
constexpr float HIT_BOX_TOLERANCE = 0.002f;

ElementPtr firstOf(const ElementList& elements) {
    return elements.empty() ? nullptr : elements.front();
}

TrackList topLevelTracks(const ElementList& elements) {
    TrackList tracks;
    for (const ElementPtr& element : elements) {
        // The type is checked before the static cast, which checks nothing itself. Members of
        // groups are left out.
        if (element->as<Track>() && !element->isPartOfTheGroup())
            tracks.push_back(std::static_pointer_cast<Track>(element));
    }
    return tracks;
}

} // namespace

const ElementList& PCBElementsHolder::elementList() const {
    return m_sequence->list();
}

quint64 PCBElementsHolder::drawingOrderOf(const PCBElement& topLevelElement) const {
    return m_sequence->orderOf(topLevelElement);
}

ElementList PCBElementsHolder::inDrawingOrder(const QList<PCBElement*>& elements) const {
    ElementList sorted;
    for (PCBElement* element : elements)
        sorted.push_back(element->shared_from_this());
    // A member has no order of its own, so it is sorted by that of its outermost group. An item
    // that is not listed has order 0 and would come first.
    std::ranges::sort(sorted, {},
                      [this](const ElementPtr& element) { return drawingOrderOf(*getTopLevelItem(element)); });
    return sorted;
}

ElementPtr PCBElementsHolder::FindElementByUuid(const QString& uuid) const {
    return firstOf(inDrawingOrder(m_index->find(ElementIndex::OwnUuid, uuid)));
}

ElementPtr PCBElementsHolder::findByUuid(const QString& uuid, bool searchInGroups) const {
    QList<PCBElement*> matches = m_index->find(ElementIndex::OwnUuid, uuid);
    // The flag picks one of two filters. With it, members are found but a group's own uuid finds
    // nothing; without it, the group is found but its members are not.
    matches.removeIf([searchInGroups](const PCBElement* element) {
        return searchInGroups ? element->kind() == ElementKind::ElementGroup : element->isPartOfTheGroup();
    });
    return firstOf(inDrawingOrder(matches));
}

ElementList PCBElementsHolder::findAllByUuid(const QStringList& uuidList) const {
    QList<PCBElement*> matches;
    // The set makes a uuid that is asked for twice give its elements once.
    for (const QString& uuid : QSet(uuidList.begin(), uuidList.end()))
        matches += m_index->find(ElementIndex::OwnUuid, uuid);
    matches.removeIf([](const PCBElement* element) { return element->isPartOfTheGroup(); });
    return inDrawingOrder(matches);
}

ElementPtr PCBElementsHolder::findOwnerOfPin(const QString& pinUuid) const {
    return firstOf(inDrawingOrder(m_index->find(ElementIndex::OwnedPin, pinUuid)));
}

TrackList PCBElementsHolder::getWiresOnPin(const QString& pinUuid) const {
    return topLevelTracks(inDrawingOrder(m_index->find(ElementIndex::LinkedPin, pinUuid)));
}

TrackList PCBElementsHolder::getTracksLinkedTo(const QString& connectableUuid) const {
    return topLevelTracks(inDrawingOrder(m_index->find(ElementIndex::LinkedElement, connectableUuid)));
}

ElementList PCBElementsHolder::getElementsAt(MetricCoord coord) const {
    // The tree gives candidates from a small box around the point, then `contains` tests the real
    // shape. Without the tolerance, a shape that reaches slightly beyond its rounded box would be
    // missed at its edge.
    ElementList hits = getElementsNear(ContainerRectangle(coord, HIT_BOX_TOLERANCE));
    std::erase_if(hits, [coord](const ElementPtr& element) { return !element->contains(coord); });
    return hits;
}

ElementList PCBElementsHolder::getElementsNear(const ContainerRectangle& area) const {
    return m_sequence->overlapping(area);
}

ElementList PCBElementsHolder::getElementsNearOnSheet(const ContainerRectangle& area) const {
    return m_sequence->overlapping(area, ElementSequence::OnSheet);
}

std::optional<ContainerRectangle> PCBElementsHolder::sheetBounds() const {
    return m_sequence->sheetBounds();
}

ElementPtr PCBElementsHolder::getLastElementByType(ElementKind kind) const {
    const ElementList& elements = elementList();
    // Walks from the end, so the element drawn last is found first.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if ((*element)->kind() == kind)
            return *element;
    }
    return nullptr;
}

ElementList PCBElementsHolder::getAllElementsExplodeGroups() const {
    ElementList elements;
    elements.reserve(elementList().size());
    for (const ElementPtr& element : elementList()) {
        if (element->as<ElementGroup>())
            std::ranges::move(element->getAllContaining(), std::back_inserter(elements));
        else
            elements.push_back(element);
    }
    return elements;
}

ElementList PCBElementsHolder::getSchematicElements() const {
    ElementList parts;
    std::ranges::copy_if(elementList(), std::back_inserter(parts),
                         [](const ElementPtr& element) { return element->schSymbol.has_value(); });
    return parts;
}

std::optional<PinSelectionHolder> PCBElementsHolder::getPinUnderCoordinate(MetricCoord coord) const {
    // The first element in drawing order with a pin there wins, even if a later one has a pin
    // there too.
    for (const ElementPtr& element : elementList()) {
        if (const Pin* pin = element->getPinUnderPosition(coord))
            return PinSelectionHolder(element.get(), *pin, element.get());
    }
    return std::nullopt;
}

TrackList PCBElementsHolder::getWiresUnderCoordinate(MetricCoord coord) const {
    TrackList wires;
    for (const ElementPtr& element : elementList()) {
        if (const auto* track = element->as<Track>(); track && track->schematicWireContains(coord))
            wires.push_back(std::static_pointer_cast<Track>(element));
    }
    return wires;
}

std::shared_ptr<Junction> PCBElementsHolder::getJunctionUnderCoordinate(MetricCoord coord) const {
    ElementPtr nearest;
    // The limit shrinks to the best distance so far. With junctions at a half and then a quarter
    // of the touch distance, the first lowers the limit to a half and the second replaces it. At
    // equal distances the earlier one stays, and one at exactly the touch distance is not found.
    float limit = SchematicElement::TOUCH_DISTANCE;
    for (const ElementPtr& element : elementList()) {
        if (!element->as<Junction>())
            continue;
        if (const float distance = element->sheetPosition().calculateDistance(coord); distance < limit) {
            limit = distance;
            nearest = element;
        }
    }
    return elementCast<Junction>(nearest);
}

ElementPtr PCBElementsHolder::getTopLevelItem(const ElementPtr& element) {
    // Null passes through as null, and an element without a group comes back as it is.
    ElementGroup* group = element ? element->getTopLevelParent() : nullptr;
    return group ? group->shared_from_this() : element;
}

ElementList PCBElementsHolder::getTopLevelItems(const ElementList& elements) {
    ElementList items;
    // Gives one item per input, so two members of one group give that group twice.
    std::ranges::transform(elements, std::back_inserter(items), getTopLevelItem);
    return items;
}

// Keeps the order in which items are first met: two members of a group followed by a free track
// give the group, then the track.
ElementList PCBElementsHolder::getTopLevelItemsUnique(const ElementList& elements) {
    ElementList items;
    QSet<const PCBElement*> met;
    for (ElementPtr& item : getTopLevelItems(elements)) {
        if (!met.contains(item.get())) {
            // Must come before the move, which leaves `item` null.
            met.insert(item.get());
            items.push_back(std::move(item));
        }
    }
    return items;
}

} // namespace lumetra
