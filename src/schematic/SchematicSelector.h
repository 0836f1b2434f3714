#pragma once

#include "base/Service.h"
#include "model/elements/ElementFwd.h"

#include <QObject>
#include <QStringList>

namespace lumetra {

class ContainerRectangle;

/// The selection of the sheet: the selected flags of the top-level elements. The store announces its changes. It
/// outlasts a replay, even one that makes all elements anew.
class SchematicSelector : public QObject, public Service<SchematicSelector> {
public:
    SchematicSelector();

    /// In drawing order. Empty while the layout editor has the flags.
    ElementList GetSelectedItems() const;
    bool isAnyItemSelected() const { return !GetSelectedItems().empty(); }

    /// Everything that the sheet shows: parts and pins, wires and junctions.
    void SelectAll();
    void DeselectAll();
    void AddToSelection(const ElementList& elements);
    void RemoveFromSelection(const PCBElement& element);
    void InvertSelectionForElements(const ElementList& elements);

    /// The parts whose whole drawing is inside; never a wire or a junction.
    ElementList GetAllItemsInContainerRectangle(const ContainerRectangle& area) const;
    void SelectAllItemsInContainerRectangle(const ContainerRectangle& area);

private:
    void remember();
    void restore();

    QStringList m_uuidsBeforeReplay;
};

} // namespace lumetra
