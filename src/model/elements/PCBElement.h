#pragma once

#include "model/elements/SchematicElement.h"
#include "model/layers/PCBLayer.h"
#include "model/store/ElementEdit.h"

#include <QDateTime>
#include <QHash>

namespace lumetra {

struct PcbUser;

/// An element of the design. Make elements with `std::make_shared`.
///
/// The fields are public, but while an element is in the store they may be written only under an `ElementEdit`. Every
/// operation that changes an element opens one itself.
class PCBElement : public SchematicElement, public std::enable_shared_from_this<PCBElement> {
public:
    virtual ElementKind kind() const = 0;
    /// The name in the stored state.
    std::string_view className() const;

    /// Null for an element of another class.
    template <typename T>
    T* as() {
        if constexpr (requires { T::KIND; })
            return kind() == T::KIND ? static_cast<T*>(this) : nullptr;
        else
            return dynamic_cast<T*>(this);
    }
    template <typename T>
    const T* as() const {
        return const_cast<PCBElement*>(this)->as<T>();
    }

    // On the board. The defaults are those of an element that has no shape there.

    virtual void moveWithOffset(MetricCoord /*offsetVector*/) {}
    /// Top to bottom.
    virtual void mirrorVertical(MetricCoord /*centerCoord*/) {}
    /// Left to right.
    virtual void mirrorHorizontal(MetricCoord /*centerCoord*/) {}
    virtual void rotate(MetricCoord /*centerCoord*/, float /*rotationAngle*/) {}
    /// Moves the element as a whole so that its snapping point lies on the editor's raster.
    virtual void snapToGrid();
    virtual std::optional<MetricCoord> getRelevantCoordForSnapping() const { return {}; }

    virtual bool contains(MetricCoord /*coord*/) const { return false; }
    virtual std::optional<ContainerRectangle> containerRectangle() const { return {}; }
    /// A box outside which `contains` is false, whichever layers are visible. The store caches it for hit tests.
    virtual std::optional<ContainerRectangle> hitBox() const { return containerRectangle(); }

    virtual LayerList getAffectedLayers() const { return {}; }
    /// Whether `getAffectedLayers` holds the layer, without making the list.
    virtual bool isOnLayer(PCBLayer layer) const { return std::ranges::count(getAffectedLayers(), layer) > 0; }
    virtual void setLayer(PCBLayer /*layer*/) {}
    /// Empty when there is nothing to draw on the exported layers.
    virtual QString toSvg(MetricCoord /*offset*/, const ExporterConfig& /*config*/) const { return {}; }

    /// The pad or junction that stands for the pin, or null.
    virtual std::shared_ptr<ConnectablePcbElement> getConnectableElementForPin(const Pin& /*pin*/) { return {}; }

    // Identity and copies

    void generateNewUUID();
    /// An element without a uuid is first given one.
    bool equalsByUUID(PCBElement* element);
    /// Makes a copy independent of its source: the symbol's pins get uuids that follow from `newUuid`, the same on
    /// every client, and the element's pads point at these pins. Returns the new pin uuid for each old one.
    QHash<QString, QString> takeNewIdentity(const QString& newUuid);

    /// With a new uuid the copy has pins of its own. Null for the board, a group, a junction and a settings element.
    /// A track that has two links but no route on the sheet is first given one.
    ElementPtr CreateCopy(bool generateNewUuid);
    /// The exact state, uuid included, outside any group and not selected. The clone of a group has no members.
    virtual ElementPtr clone() const = 0;
    /// Takes the state of an element of the same kind, else false. Place, selection and members stay.
    virtual bool takeStateOf(const PCBElement& source) = 0;

    // Place

    /// The group that directly holds this element, or null.
    ElementGroup* parent() const { return m_place.parent; }
    bool isPartOfTheGroup() const { return parent() != nullptr; }
    /// The outermost group; null without a parent.
    ElementGroup* getTopLevelParent() const;
    /// A group's elements at any depth, without the groups; any other element alone.
    ElementList getAllContaining();
    /// At the top level or within a group; previews are not in the store.
    bool isInStore() const;

    bool isSelected() const { return m_place.isSelected; }
    /// Tells the views, but is no edit.
    void setSelected(bool selected);

    /// Who last changed the element, and when. Not stored.
    std::shared_ptr<const PcbUser> accessedBy;
    QDateTime accessedAt;
    void updateAccessData(std::shared_ptr<const PcbUser> user, const QDateTime& dt);

    virtual QString ToString() const;

protected:
    PCBElement();

    /// Called on the new element of `CreateCopy`, to drop what a copy does not carry.
    virtual void resetForCopy() {}

private:
    friend class ElementEdit;
    friend class ElementGroup;
    friend class ElementSequence;

    /// Belongs to the object and not to its state, so it is neither copied nor assigned.
    struct Place {
        static constexpr size_t NO_SLOT = size_t(-1);

        Place() = default;
        Place(const Place&) {}
        // Copies nothing, so assigning a place to itself needs no guard.
        Place& operator=(const Place&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

        ElementGroup* parent = nullptr;
        size_t slot = NO_SLOT;
        int openEdits = 0;
        bool isSelected = false;
    };

    void stampAsNew();

    Place m_place;
};

/// Null for null and for an element of another class.
template <typename T>
std::shared_ptr<T> elementCast(const ElementPtr& element) {
    T* cast = element ? element->as<T>() : nullptr;
    return cast ? std::shared_ptr<T>(element, cast) : nullptr;
}

} // namespace lumetra
