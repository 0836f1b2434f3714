/*
 * Links track ends to the pads they lie on, and moves or frees those ends when pads move or go.
 * Elements are broken down into `TrackEnd` objects, which offer the same operations for either
 * end, while the links themselves live in the track's `connectedPin1` and `connectedPin2`. After a
 * move, `followConnectables` has to run before `relinkAfterMove`: until an end has been pulled
 * after its pad, its link does not hold and another pad may take it.
 */
#include "editor/connections/TrackConnectionHandler.h"

#include "base/PcbLog.h"
#include "model/elements/ConnectablePcbElement.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra::TrackConnectionHandler {
namespace {

constexpr auto LOGTAG = "TrackToConnectableBasedConnectionHandler";

QString textOf(const std::optional<PinSelectionHolder>& link) {
    return link ? link->ToString() : QStringLiteral("null");
}

/// One end of a track that has copper.
class TrackEnd {
public:
    TrackEnd(Track& track, bool isStart) : m_track(track), m_isStart(isStart) {}

    ContainerRectangle area() const { return {point(), m_track.width}; }
    // Compared by uuid, so another object that stands for the same pad matches too.
    bool isLinkedTo(const PCBElement& pad) const { return link() && link()->connectedUuid() == pad.uuid; }
    bool liesOn(const ConnectablePcbElement& pad) const { return area().Contains(pad.position); }

    // False without a link, when the linked pad cannot be found, and when the end no longer lies
    // on it. Callers treat these cases alike, as a free end.
    bool hasLinkThatHolds() const {
        const auto pad = link() ? link()->connectedElement() : nullptr;
        return pad && liesOn(*pad);
    }

    /// Null frees the end.
    void connect(const ConnectablePcbElement* pad) const {
        // Nothing is edited when the end is already as asked.
        if (pad ? isLinkedTo(*pad) : !link())
            return;
        const ElementEdit edit(m_track);
        link() = pad ? std::optional(PinSelectionHolder(nullptr, pad->pin, pad)) : std::nullopt;
    }

    void moveTo(MetricCoord position) const {
        if (m_isStart)
            m_track.modifyStartCoordTo(position);
        else
            m_track.modifyEndCoordTo(position);
    }

private:
    MetricCoord point() const { return m_isStart ? m_track.coordList.front() : m_track.coordList.back(); }
    // Gives write access from a const method: `m_track` is a reference, so a const `TrackEnd` can
    // still change its track.
    std::optional<PinSelectionHolder>& link() const {
        return m_isStart ? m_track.connectedPin1 : m_track.connectedPin2;
    }

    // Not owned; the end must not outlive its track.
    Track& m_track;
    bool m_isStart;
};

/// None for an element that is no track, and for a wire that is only on the sheet.
std::vector<TrackEnd> endsOf(PCBElement& element) {
    Track* track = element.as<Track>();
    // Two points are the least that give separate ends, and `point` relies on the list not being
    // empty.
    if (!track || track->coordList.size() < 2)
        return {};
    return {{*track, true}, {*track, false}};
}

using ElementSet = QSet<const PCBElement*>;

// Replaces groups by what they contain, so that callers can pass groups and single elements alike.
ElementList leavesOf(const ElementList& elements) {
    ElementList leaves;
    for (const ElementPtr& element : elements)
        std::ranges::move(element->getAllContaining(), std::back_inserter(leaves));
    return leaves;
}

ElementSet setOf(const ElementList& elements) {
    ElementSet set;
    for (const ElementPtr& element : elements)
        set.insert(element.get());
    return set;
}

/// The ends that are linked to one of the elements, except those of tracks that are among the elements.
void forEachLinkedEnd(const ElementList& elements,
                      const std::function<void(const TrackEnd&, const ConnectablePcbElement&)>& work) {
    const ElementList leaves = leavesOf(elements);
    // Built from the leaves, so a track inside a listed group counts as listed too.
    const ElementSet listed = setOf(leaves);
    for (const ElementPtr& element : leaves) {
        for (const auto& track : PCBElementsHolder::Instance().getTracksLinkedTo(element->uuid)) {
            const auto* pad = element->as<ConnectablePcbElement>();
            if (!pad || listed.contains(track.get()))
                continue;
            // One linked end brings in the whole track, so both ends are checked. A track with
            // both ends on this pad gets two calls.
            for (const TrackEnd& end : endsOf(*track)) {
                if (end.isLinkedTo(*pad))
                    work(end, *pad);
            }
        }
    }
}

// The store narrows the search to elements near the end, and `liesOn` makes the exact test. The
// first pad that passes wins.
const ConnectablePcbElement* padUnder(const TrackEnd& end) {
    for (const ElementPtr& element : PCBElementsHolder::Instance().getElementsNear(end.area())) {
        const auto* pad = element->as<ConnectablePcbElement>();
        if (pad && end.liesOn(*pad))
            return pad;
    }
    return nullptr;
}

/// An end that sits on its own pad stays there, so a copy laid on a pad does not take the pad's tracks away.
void linkFreeEndsOn(const PCBElement& element) {
    const auto* pad = element.as<ConnectablePcbElement>();
    if (!pad || pad->isPartOfTheGroup() || pad->kind() == ElementKind::Junction)
        return;
    // The area is the single point of the pad's position; `liesOn` then decides for the ends found
    // there.
    for (const ElementPtr& near : PCBElementsHolder::Instance().getElementsNear({pad->position, pad->position})) {
        for (const TrackEnd& end : endsOf(*near)) {
            if (end.liesOn(*pad) && !end.hasLinkThatHolds())
                end.connect(pad);
        }
    }
}

} // namespace

void handleAfterAction(PCBElement& element) {
    if (element.isPartOfTheGroup() || element.kind() == ElementKind::ElementGroup)
        return;
    const std::vector<TrackEnd> ends = endsOf(element);
    // With no pad underneath, `padUnder` gives null, which frees the end. An existing link is
    // replaced even if it still holds.
    for (const TrackEnd& end : ends)
        end.connect(padUnder(end));
    if (const Track* track = element.as<Track>(); track && !ends.empty()) {
        PcbLog::d(LOGTAG, "Track [ConnectedPin1:{0}]  [ConnectedPin2:{1}]", textOf(track->connectedPin1),
                  textOf(track->connectedPin2));
    }
    linkFreeEndsOn(element);
}

void followConnectables(const ElementList& moved) {
    // The end is put on the pad's position itself, not shifted by the distance the pad has moved,
    // so an end that was off centre becomes centred.
    forEachLinkedEnd(moved, [](const TrackEnd& end, const ConnectablePcbElement& pad) { end.moveTo(pad.position); });
}

void relinkAfterMove(const ElementList& moved) {
    // Moved tracks are not searched for new pads here; `handleAfterAction` does that. The order of
    // the elements does not matter: a link that no longer holds counts as free before it is
    // cleared, and an end that a moved pad has just taken passes the check.
    for (const ElementPtr& element : leavesOf(moved)) {
        for (const TrackEnd& end : endsOf(*element)) {
            if (!end.hasLinkThatHolds())
                end.connect(nullptr);
        }
        linkFreeEndsOn(*element);
    }
}

void disconnectOnDeleteAction(const ElementList& deleted) {
    // Ends come from `endsOf`, so wires without copper keep their links and can still be found by
    // `wiresOn` afterwards.
    forEachLinkedEnd(deleted, [](const TrackEnd& end, const ConnectablePcbElement&) { end.connect(nullptr); });
}

// Collects from the element's own wires and from the tracks that the store finds by uuid, then
// goes down into the members of a group. Duplicates are not removed, so a wire between two members
// can be listed twice.
ElementList wiresOn(const PCBElement& element) {
    ElementList wires;
    const auto hasNoCopper = [](const auto& track) { return track->coordList.empty(); };
    std::ranges::copy_if(element.getConnectedWires(), std::back_inserter(wires), hasNoCopper);
    std::ranges::copy_if(PCBElementsHolder::Instance().getTracksLinkedTo(element.uuid), std::back_inserter(wires),
                         hasNoCopper);
    if (const auto* group = element.as<ElementGroup>()) {
        for (const ElementPtr& member : group->elements())
            std::ranges::move(wiresOn(*member), std::back_inserter(wires));
    }
    return wires;
}

} // namespace lumetra::TrackConnectionHandler
