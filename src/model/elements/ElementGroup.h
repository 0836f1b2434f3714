#pragma once

#include "model/elements/ElementOfKind.h"

namespace lumetra {

/// Source uuid and copy's uuid, in the order in which the copies were made.
using UuidMapping = std::vector<std::pair<QString, QString>>;

/// Elements that are selected, moved, copied and deleted together. A group with a symbol is a part, and its pads
/// stand for the symbol's pins. The stored state has the uuid and the schematic fields, but not the members.
class ElementGroup final : public ElementOfKind<ElementGroup, PCBElement, ElementKind::ElementGroup> {
public:
    ElementGroup() = default;
    /// As `addAllElements`.
    explicit ElementGroup(const ElementList& elements);
    /// Copying and assigning leave the members out.
    ElementGroup(const ElementGroup& other) : ElementOfKind(other) {}
    ElementGroup& operator=(const ElementGroup& other);
    ~ElementGroup() override;

    /// Set on the result of `CreateCopyOfGroup`: every member at any depth, but not the group itself.
    UuidMapping mapping;

    const ElementList& elements() const { return m_elements; }

    /// Takes the element from where it was, the store's top level or another group, without any cascade. Null, a
    /// member, and a group that holds this one are ignored.
    void addElement(const ElementPtr& element);
    void addAllElements(const ElementList& elements);
    /// False when it is no direct member.
    bool removeElement(const PCBElement& element);
    /// Takes out the element (no group) that has the uuid of `source`, at any depth, and puts `destination` last in the
    /// group that held it. `PCBElementsHolder::replaceElement` keeps the place.
    bool replaceElement(const PCBElement& source, const ElementPtr& destination);

    /// Takes the group out of the store and adds its members at the top level. `elements` still lists them.
    void explode();
    /// Deletes the members from the store, with all that hangs on them.
    ElementGroup& deleteContent();

    /// A deep copy, whose elements have the uuid that `wantedUuids` gives for their source (the group itself too) or
    /// else a new one. Equal uuids give equal copies. Links between members become links between their copies.
    std::shared_ptr<ElementGroup> CreateCopyOfGroup(const UuidMapping& wantedUuids = {},
                                                    bool needToAddToPcbElementsHolder = false);

    /// At any depth; groups never match.
    ElementPtr findSimpleElementByUuid(const QString& wanted) const;
    std::shared_ptr<ConnectablePcbElement> GetPadAtCoord(MetricCoord coord) const;
    /// Among the direct members only.
    std::shared_ptr<ConnectablePcbElement> getConnectableElementForPin(const Pin& pin) override;
    void DeselectAllConnectableItem();

    void moveWithOffset(MetricCoord offsetVector) override;
    /// That of the first connectable member, else of the first member that has one.
    std::optional<MetricCoord> getRelevantCoordForSnapping() const override;
    bool contains(MetricCoord coord) const override;
    std::optional<ContainerRectangle> containerRectangle() const override;
    std::optional<ContainerRectangle> hitBox() const override;
    QString toSvg(MetricCoord offset, const ExporterConfig& config) const override;

    /// These throw a `NotImplementedError`: go through `getAllContaining`.
    void mirrorVertical(MetricCoord centerCoord) override;
    void mirrorHorizontal(MetricCoord centerCoord) override;
    void rotate(MetricCoord centerCoord, float rotationAngle) override;
    LayerList getAffectedLayers() const override;

    QString ToString() const override;

private:
    friend class PCBElementsHolder;

    /// Without telling the store.
    void swapMember(PCBElement& member, const ElementPtr& replacement);

    ElementList m_elements;
};

} // namespace lumetra
