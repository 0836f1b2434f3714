// Changing the design and telling the views. The lookups and the overlays have files of their own.

#include "model/store/PCBElementsHolder.h"

#include "model/elements/Board.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/elements/Track.h"
#include "model/store/ElementIndex.h"
#include "model/store/ElementSequence.h"

namespace lumetra {

PCBElementsHolder::Batch::Batch() {
    Instance().beginBatch();
}

PCBElementsHolder::Batch::~Batch() {
    Instance().endBatch();
}

PCBElementsHolder::WireHold::WireHold() {
    ++Instance().m_wireHolds;
}

PCBElementsHolder::WireHold::~WireHold() {
    // Holds nest by count. Only the last one to end runs the upkeep, and the count is already 0 by
    // then, so `keepWiresOnPins` does not turn back at its first check.
    if (--Instance().m_wireHolds == 0)
        Instance().keepWiresOnPins();
}

PCBElementsHolder::PCBElementsHolder()
    : m_board(std::make_shared<Board>(Board::INSTANCE_UUID, Board::BOARD_DEFAULT_WIDTH, Board::BOARD_DEFAULT_HEIGHT)),
      m_sequence(std::make_unique<ElementSequence>()), m_index(std::make_unique<ElementIndex>()) {
    AddElement(m_board);
}

PCBElementsHolder::~PCBElementsHolder() = default;

void PCBElementsHolder::AddElement(const ElementPtr& element) {
    if (!element || ElementSequence::isListed(*element))
        return;
    // The argument may be the very entry of a list that is about to change.
    const ElementPtr added = element;
    const Batch batch;
    // An element without a slot may still be a member of a group, so it leaves the group first and
    // is never in both places.
    if (ElementGroup* group = added->parent())
        group->removeElement(*added);
    m_sequence->append(added);
    m_index->add(*added);
    Q_EMIT elementAdded(added);
}

void PCBElementsHolder::AddElements(const ElementList& elements) {
    const Batch batch;
    // Walks a copy, since the argument may be the store's own list, which grows meanwhile.
    for (const ElementPtr& element : ElementList(elements))
        AddElement(element);
}

bool PCBElementsHolder::detachElement(const ElementPtr& element) {
    if (!element || !element->isInStore())
        return false;
    // A member has no slot of its own in the sequence, so only its group can take it out.
    if (ElementGroup* group = element->parent())
        return group->removeElement(*element);
    // Keeps the element alive for the signal, even if the argument is the list entry that is about
    // to go.
    const ElementPtr removed = element;
    const Batch batch;
    m_index->remove(*removed);
    m_sequence->remove(*removed);
    Q_EMIT elementRemoved(removed);
    return true;
}

bool PCBElementsHolder::replaceElement(const ElementPtr& element, const ElementPtr& replacement) {
    // Refusing a replacement that is in the store also refuses replacing an element by itself.
    if (!element || !element->isInStore() || !replacement || replacement->isInStore())
        return false;
    const ElementPtr leaving = element;
    const ElementPtr coming = replacement;
    const Batch batch;
    if (ElementGroup* group = coming->parent())
        group->removeElement(*coming);
    coming->setSelected(leaving->isSelected());

    // The index forgets the old element before the swap and learns the new one after it. Unlike a
    // removal followed by an addition, the swap itself keeps the place in the drawing order or in
    // the group.
    m_index->remove(*leaving);
    if (ElementGroup* group = leaving->parent()) {
        group->swapMember(*leaving, coming);
        markRestyled(*group);
    } else {
        m_sequence->replace(*leaving, coming);
    }
    m_index->add(*coming);

    // Rubber bands hold their ends by pointer, so they are moved to the new element; otherwise
    // they would stay on one that has left.
    for (Connection& connection : connectionList) {
        for (auto* end : {&connection.pad1, &connection.pad2}) {
            if (*end == leaving)
                *end = elementCast<ConnectablePcbElement>(coming);
        }
    }
    Q_EMIT elementReplaced(leaving, coming);
    return true;
}

void PCBElementsHolder::RemoveElement(const ElementPtr& element) {
    RemoveAllElements({element});
}

void PCBElementsHolder::RemoveAllElements(const ElementList& elements) {
    const Batch batch;
    ElementList removed;
    for (const ElementPtr& element : ElementList(elements)) {
        // Only what really left counts: null, an element outside the store and the second mention
        // of the same element give false and are skipped.
        if (detachElement(element))
            removed.push_back(element);
    }
    for (const ElementPtr& element : removed)
        removeWiresOf(*element);
    // Needed although `removeWiresOf` does this too: if the removed elements had no wires left on
    // them, its loop never ran, and junctions put in doubt by the removal itself are still
    // waiting.
    if (!removed.empty())
        dropNeedlessJunctions();
}

void PCBElementsHolder::RemoveElementHandleConnections(const ElementPtr& element) {
    const Batch batch;
    if (element && element->kind() == ElementKind::Pad)
        removeAllRelatedConnections(*element);
    RemoveElement(element);
}

void PCBElementsHolder::removeWiresOf(const PCBElement& element) {
    // One at a time, since a junction that goes with one wire may merge the next into another.
    for (TrackList wires = element.getConnectedWires(); !wires.empty(); wires = element.getConnectedWires()) {
        // The list is asked for anew in each round, and the loop ends only because a detached wire
        // is no longer in it.
        detachElement(wires.front());
        dropNeedlessJunctions();
    }
}

void PCBElementsHolder::dropNeedlessJunctions() {
    // Looks only at junctions that the index holds in doubt. If one of three wires goes, two are
    // left: they are merged and the junction leaves. If one of four goes, three are left and the
    // junction stays. With one wire or none, there is nothing to merge and just the junction goes.
    for (const ElementPtr& junction : inDrawingOrder(m_index->takeDoubtfulJunctions())) {
        const TrackList wires = junction->getConnectedWires();
        if (wires.size() > 2 || junction->isPartOfTheGroup())
            continue;
        // The merge comes before the junction is detached, since it is told where the two wires
        // meet by that junction.
        if (wires.size() == 2)
            wires[0]->mergeWithTrack(*wires[1], junction->as<Junction>());
        detachElement(junction);
    }
}

namespace {

/// Within the rounding of stored numbers.
constexpr float PIN_TOLERANCE = 1e-3f;

// Two points are the least that make a route. `keepWiresOnPins` relies on this check when it takes
// the first and last point of a route.
bool isOnSheet(const Track& wire) {
    return wire.schematicCoordList.size() >= 2;
}

bool endsOnItsPin(const std::optional<PinSelectionHolder>& link, MetricCoord end) {
    // An end without a link, or whose pin has no position, passes as well, as there is no place to
    // move it to. Otherwise a distance of 0.0005 passes and one of 0.002 does not.
    const std::optional<MetricCoord> pin = link ? link->getPinPosition() : std::nullopt;
    return !pin || pin->calculateDistance(end) <= PIN_TOLERANCE;
}

/// Of a part, that is: a junction that is left with a single wire goes and leaves the wire, as a deletion on any
/// device does, and between the snippets of a split the wire names the junction that is still to come.
bool namesMissingPin(const PCBElementsHolder& store, const Track& wire) {
    for (const auto* link : {&wire.connectedPin1, &wire.connectedPin2}) {
        if (*link && !(*link)->pinUuid().isEmpty() && !(*link)->namesJunction() &&
            !store.findOwnerOfPin((*link)->pinUuid()))
            return true;
    }
    return false;
}

} // namespace

void PCBElementsHolder::keepWiresOnPins() {
    // The doubts stay in the index, so the call at the end of the last hold still finds them.
    if (m_wireHolds > 0)
        return;
    ElementIndex::WireDoubts doubts = m_index->takeWireDoubts();
    if (doubts.isEmpty())
        return;
    const Batch batch;
    // Reads `doubts` by reference and looks the wires up anew at each call, so the second call
    // below sees the added doubts and no longer finds wires that have gone. The set lets a wire
    // that is in doubt through both of its pins come up once, and sorting makes the result
    // independent of the set's own order.
    const auto doubtful = [&] {
        QSet<PCBElement*> found;
        for (const QString& pin : std::as_const(doubts.pins)) {
            for (PCBElement* wire : m_index->find(ElementIndex::LinkedPin, pin))
                found.insert(wire);
        }
        for (const QString& uuid : std::as_const(doubts.wires)) {
            for (PCBElement* wire : m_index->find(ElementIndex::OwnUuid, uuid))
                found.insert(wire);
        }
        TrackList wires;
        for (const ElementPtr& element : inDrawingOrder(found.values())) {
            if (auto wire = elementCast<Track>(element); wire && !wire->isPartOfTheGroup() && isOnSheet(*wire))
                wires.push_back(std::move(wire));
        }
        return wires;
    };

    ElementList doomed;
    // Collected first and removed together, so that no doomed wire is merged into one that stays.
    for (const std::shared_ptr<Track>& wire : doubtful()) {
        if (namesMissingPin(*this, *wire))
            doomed.push_back(wire);
    }
    if (!doomed.empty()) {
        RemoveAllElements(doomed);
        // Junctions that went with them may have merged other wires.
        const ElementIndex::WireDoubts more = m_index->takeWireDoubts();
        doubts.pins.unite(more.pins);
        doubts.wires.unite(more.wires);
    }
    // Comes after the removals, so that merged wires are checked with their new ends.
    for (const std::shared_ptr<Track>& wire : doubtful()) {
        if (!endsOnItsPin(wire->connectedPin1, wire->schematicCoordList.front()) ||
            !endsOnItsPin(wire->connectedPin2, wire->schematicCoordList.back())) {
            // Which way a bend turned last is kept in memory only, and so may differ from one device to the next.
            wire->IsBreakpointMirrored = false;
            wire->refreshConnectedCoords();
        }
    }
    // Drops the doubts that laying the wires anew may have raised, so that the next call does not
    // start from this one's own work.
    std::ignore = m_index->takeWireDoubts();
}

void PCBElementsHolder::clearElements(bool temporaryListAlso) {
    const Batch batch;
    *m_index = {};
    m_sequence->clear();
    if (temporaryListAlso) {
        temporaryElementList.clear();
        connectionList.clear();
        temporaryConnection.reset();
        crossHair = {};
        ruler = {};
        selectionContainerRectangle.reset();
        refreshPinMarker(nullptr, std::nullopt);
        selectedWirePart.reset();
        // Goes straight to the sequence and the index instead of through `AddElement`, so no
        // `elementAdded` comes for the board; whoever gets `elementsCleared` finds it listed
        // already. The clearing above must come first, since it would take the board out again.
        m_sequence->append(m_board);
        m_index->add(*m_board);
    }
    Q_EMIT elementsCleared();
}

void PCBElementsHolder::markRestyled(PCBElement& element) {
    if (!element.isInStore())
        return;
    const Batch batch;
    // The views know top-level elements only, so a change of a member is told as a change of its
    // outermost group.
    const PCBElement* group = element.getTopLevelParent();
    m_sequence->markChanged(group ? *group : element);
}

void PCBElementsHolder::refresh(PCBElement& element) {
    // The index is brought up to date for the very element, member or not, while the views hear of
    // its top-level item.
    if (element.isInStore())
        m_index->refresh(element);
    markRestyled(element);
}

void PCBElementsHolder::memberAdded(ElementGroup& group, const ElementPtr& member) {
    const Batch batch;
    m_index->add(*member);
    // For the views the group has changed, whereas the signal below names the member itself.
    markRestyled(group);
    Q_EMIT elementAdded(member);
}

void PCBElementsHolder::memberRemoved(ElementGroup& group, const ElementPtr& member) {
    const Batch batch;
    m_index->remove(*member);
    markRestyled(group);
    Q_EMIT elementRemoved(member);
}

void PCBElementsHolder::notifyRender() {
    const Batch batch;
    // Only sets a flag. The end of the outermost batch turns it into the signal, so many calls
    // within one batch give one request.
    m_isRenderNeeded = true;
}

// With two batches open, the inner one only counts from 2 down to 1, and the outer one finds 1 and
// publishes. A batch that a slot opens during that also ends at 2, so it does not start a second
// `publish` inside the first.
void PCBElementsHolder::endBatch() {
    // The batch stays open meanwhile, so that what a view changes in its slot reaches all views afterwards, in order.
    if (m_openBatches == 1)
        publish();
    --m_openBatches;
}

void PCBElementsHolder::publish() {
    // Runs until a round finds nothing new. A single edit takes three rounds: the first sends the
    // changes and sets the flag, the second requests the render, the third returns. The flag is
    // cleared before its signal goes out, so a slot that sets it again gets another round. Slots
    // must therefore settle at some point.
    for (;;) {
        if (const std::optional<ElementChanges> changes = m_sequence->takeChanges()) {
            m_isRenderNeeded = true;
            Q_EMIT elementsChanged(*changes);
        } else if (std::exchange(m_isRenderNeeded, false)) {
            Q_EMIT renderRequested();
        } else {
            return;
        }
    }
}

} // namespace lumetra
