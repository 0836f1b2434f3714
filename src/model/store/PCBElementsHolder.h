#pragma once

#include "base/Service.h"
#include "model/elements/PCBElement.h"
#include "model/elements/PinSelectionHolder.h"
#include "model/store/Connection.h"
#include "model/store/Overlays.h"

#include <QObject>

namespace lumetra {

class ElementIndex;
class ElementSequence;

/// What happened to the top-level elements since the views were last told. Handle the fields in this order.
struct ElementChanges {
    /// Forget all elements; those that the store holds now are in `added`.
    bool cleared = false;
    ElementList removed;
    ElementList added;
    /// Edited or restyled, themselves or in one of their members.
    ElementList changed;
};

/// The open design, shared by both editors, and what the tools show on top of it. It does not know who draws it.
///
/// Every change of the design tells the views by itself; an element is changed in place under an `ElementEdit`.
class PCBElementsHolder : public QObject, public Service<PCBElementsHolder> {
    Q_OBJECT

public:
    /// Holds back `elementsChanged` and `renderRequested` until the outermost batch ends; each then comes once.
    class [[nodiscard]] Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    /// Holds back `keepWiresOnPins` until the outermost hold ends, which then runs it: for a step that is applied here
    /// in parts but replayed elsewhere as one snippet.
    class [[nodiscard]] WireHold {
    public:
        WireHold();
        ~WireHold();
        WireHold(const WireHold&) = delete;
        WireHold& operator=(const WireHold&) = delete;
    };

    PCBElementsHolder();
    ~PCBElementsHolder() override;

    // The design

    /// The top-level elements in drawing order, the board first. Copy it to add or remove elements while walking it.
    const ElementList& elementList() const;
    Board& board() const { return *m_board; }
    /// Grows along `elementList` and stays while the element, or its replacement, is listed. 0 when it is not.
    quint64 drawingOrderOf(const PCBElement& topLevelElement) const;

    /// Appends it, taking it out of its group if it has one. Null and an element that is listed already are ignored.
    void AddElement(const ElementPtr& element);
    void AddElements(const ElementList& elements);
    /// Takes it out of the top level or out of its group, and touches nothing else. False when it is not in the store.
    bool detachElement(const ElementPtr& element);
    /// Puts `replacement`, which is not in the store yet, in the place of `element`, at the top level or in its group,
    /// and selects it likewise. To change a group but keep its members, use `takeStateOf`.
    bool replaceElement(const ElementPtr& element, const ElementPtr& replacement);

    /// A real deletion: the wires on the element's pins go too, and then every junction that has at most two wires,
    /// which are merged into one.
    void RemoveElement(const ElementPtr& element);
    /// They all leave first, so that none of them is merged into a wire that stays.
    void RemoveAllElements(const ElementList& elements);
    /// Also drops a pad's rubber bands.
    void RemoveElementHandleConnections(const ElementPtr& element);

    /// Keeps the sheet's wires whole after others' edits, undos and the like have changed what they hang on: a wire
    /// that names a pin of a part that is not on the board goes, and one whose end no longer lies on its pin is laid
    /// anew by `refreshConnectedCoords`. It looks only at wires that came or changed since the last call, or whose
    /// pins' owners did, in drawing order, so that it gives the same board for the same store wherever it runs, and a
    /// whole board stays as it is.
    void keepWiresOnPins();

    /// Empties the design. With `temporaryListAlso` the store is as new: without previews and overlays, and with the
    /// board listed. Otherwise even the board is no longer listed. It keeps its values either way.
    void clearElements(bool temporaryListAlso);

    /// The element looks different although it was not edited.
    void markRestyled(PCBElement& element);

    // Lookups through indexes. Lists are in drawing order, and of several matches the first is found.

    /// At any depth, groups included.
    ElementPtr FindElementByUuid(const QString& uuid) const;
    /// Either among the top-level elements, groups included, or at any depth, groups excluded.
    ElementPtr findByUuid(const QString& uuid, bool searchInGroups) const;
    /// Top-level elements only.
    ElementList findAllByUuid(const QStringList& uuidList) const;
    /// The element, at any depth, whose symbol has the pin, or the junction of that pin.
    ElementPtr findOwnerOfPin(const QString& pinUuid) const;
    /// The top-level tracks with a link to that pin, or to that connected element.
    TrackList getWiresOnPin(const QString& pinUuid) const;
    TrackList getTracksLinkedTo(const QString& connectableUuid) const;

    /// The top-level elements that contain the point of the board.
    ElementList getElementsAt(MetricCoord coord) const;
    /// The top-level elements whose `hitBox` overlaps the area: the candidates for any test on the board.
    ElementList getElementsNear(const ContainerRectangle& area) const;
    /// The top-level elements of which what the sheet draws (lines, pins, junctions, routes) has its box overlap or
    /// touch the area: the candidates for what a wire's route keeps off.
    ElementList getElementsNearOnSheet(const ContainerRectangle& area) const;
    /// The box of all that the sheet draws, if anything.
    std::optional<ContainerRectangle> sheetBounds() const;

    // Walks over the design

    ElementPtr getLastElementByType(ElementKind kind) const;
    /// Every element but the groups, with the members of a group in its place.
    ElementList getAllElementsExplodeGroups() const;
    /// The top-level elements that have a symbol.
    ElementList getSchematicElements() const;
    std::optional<PinSelectionHolder> getPinUnderCoordinate(MetricCoord coord) const;
    TrackList getWiresUnderCoordinate(MetricCoord coord) const;
    /// The nearest one within touching distance.
    std::shared_ptr<Junction> getJunctionUnderCoordinate(MetricCoord coord) const;

    /// The outermost group, or the element itself.
    static ElementPtr getTopLevelItem(const ElementPtr& element);
    static ElementList getTopLevelItems(const ElementList& elements);
    static ElementList getTopLevelItemsUnique(const ElementList& elements);

    // Previews and overlays. After writing a field, or changing a preview, call `notifyRender`.

    ElementList temporaryElementList;
    std::vector<Connection> connectionList;
    Connection temporaryConnection;
    CrossHair crossHair;
    Ruler ruler;
    std::optional<ContainerRectangle> selectionContainerRectangle;
    /// What is highlighted on the sheet.
    ElementPtr selectedElementOfPin;
    std::optional<Pin> selectedPin;
    std::shared_ptr<Track> selectedWirePart;

    void addToTemporaryList(const ElementPtr& element);
    void removeFromTemporaryList(const ElementPtr& element);
    ElementPtr getTemporaryElementByType(ElementKind kind) const;
    /// Moves the previews of the kinds that follow the active layer.
    void notifyLayerChanged(PCBLayer layer);

    /// Shows with the next notification.
    void refreshChrossHair(MetricCoord coord, bool visible, bool valid) { crossHair = {coord, visible, valid}; }
    void refreshSelectionRectangle(const std::optional<ContainerRectangle>& ctr);
    void refreshtemporaryConnection(Connection connection);
    void refreshPinMarker(ElementPtr element, std::optional<Pin> pin);
    void refreshSelectedWirePart(std::shared_ptr<Track> wirePart);
    void removeAllRelatedConnections(const PCBElement& connectable);

    void notifyRender();

Q_SIGNALS:
    /// For the views: the design changed. `renderRequested` follows.
    void elementsChanged(const lumetra::ElementChanges& changes);
    /// For the views: something visible changed, be it only a preview or an overlay.
    void renderRequested();

    /// For whoever records or follows edits. These come at once, whatever the batch, and name the very element, member
    /// or not; a group is added or removed with its members in one signal. A slot must not change the design.
    void elementAboutToChange(const lumetra::ElementPtr& element);
    void elementAdded(const lumetra::ElementPtr& element);
    void elementRemoved(const lumetra::ElementPtr& element);
    void elementReplaced(const lumetra::ElementPtr& element, const lumetra::ElementPtr& replacement);
    void elementsCleared();

private:
    friend class ElementEdit;
    friend class ElementGroup;

    void beginBatch() { ++m_openBatches; }
    void endBatch();
    void publish();

    void refresh(PCBElement& element);
    void memberAdded(ElementGroup& group, const ElementPtr& member);
    void memberRemoved(ElementGroup& group, const ElementPtr& member);
    void removeWiresOf(const PCBElement& element);
    void dropNeedlessJunctions();
    /// Sorts elements of the store by the places of their top-level items.
    ElementList inDrawingOrder(const QList<PCBElement*>& elements) const;

    std::shared_ptr<Board> m_board;
    std::unique_ptr<ElementSequence> m_sequence;
    std::unique_ptr<ElementIndex> m_index;
    int m_openBatches = 0;
    int m_wireHolds = 0;
    bool m_isRenderNeeded = false;
};

} // namespace lumetra
