#pragma once

#include "model/elements/ElementFwd.h"
#include "model/elements/Pin.h"
#include "model/geometry/ContainerRectangle.h"

#include <QObject>

namespace lumetra {

struct Drawing;
struct Viewport;

/// A sheet apart from the open design: nothing in it is recorded or saved. The schematic editor itself works on the
/// `PCBElementsHolder`.
class SchematicElementsHolder : public QObject {
    Q_OBJECT

public:
    const ElementList& elementList() const { return m_elementList; }
    const ElementList& temporaryElementList() const { return m_temporaryElementList; }
    const ElementList& wireList() const { return m_wireList; }

    /// Null is ignored. Throws `std::invalid_argument` when an element of that uuid is listed.
    void AddElement(const ElementPtr& element);
    /// Wires go to `wireList`.
    void AddElements(const ElementList& elements);
    /// By uuid: the last match among the elements, or every match among the elements and the wires.
    void RemoveElement(const ElementPtr& element);
    void RemoveElements(const ElementList& elements);
    /// With `temporaryListAlso` the holder is as new.
    void clearElements(bool temporaryListAlso);

    void addToTemporaryList(const ElementPtr& element);
    void removeFromTemporaryList(const ElementPtr& element);
    void refreshSelectionRectangle(const ContainerRectangle& rectangle);
    void refreshPinMarker(ElementPtr element, std::optional<Pin> pin);

    ElementPtr findByUuid(const QString& uuid) const;
    ElementList findAllByUuid(const QStringList& uuids) const;
    ElementPtr elementAtPosition(MetricCoord coord) const;

    /// The symbols, the previews, the selection box and the marked pin, but no wires.
    Drawing render(const Viewport& viewport) const;

Q_SIGNALS:
    /// `render` gives another picture now.
    void renderRequested();

private:
    ElementList m_elementList;
    ElementList m_temporaryElementList;
    ElementList m_wireList;
    ContainerRectangle m_selectionContainerRectangle;
    ElementPtr m_selectedElementOfPin;
    std::optional<Pin> m_selectedPin;
};

} // namespace lumetra
