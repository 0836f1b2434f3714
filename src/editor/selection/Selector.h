#pragma once

#include "base/Service.h"
#include "model/elements/PCBElement.h"

#include <QObject>

#include <typeindex>

namespace lumetra {

/// The selection of the layout editor, in the order of selection. It never holds a group: selecting one selects its
/// leaves. Elements that undo or synchronisation replace stay selected; those that leave the design drop out.
class Selector : public QObject, public Service<Selector> {
    Q_OBJECT

public:
    Selector();

    const ElementList& SelectedList() const;

    void AddToSelection(const ElementPtr& element);
    void AddAllToSelection(const ElementList& elements);
    void RemovefromSelection(const ElementPtr& element);
    void SelectAll();
    void DeselectAll();

    int getSelectedItemCount() const { return int(SelectedList().size()); }
    bool isAnyItemSelected() const { return !SelectedList().empty(); }

    /// Types are exact classes, as in `typeid(Track)`.
    bool isAnyItemSelectedByType(std::type_index type) const;
    ElementList getSelectedItemsByType(std::type_index type) const;
    std::optional<std::type_index> GetTypeOfLastSelectedItem() const;

    /// The box at the origin for an empty selection; nothing when no selected element has a box.
    std::optional<ContainerRectangle> ContainerRectangleForSelection() const;

    /// The selected elements that are in no group.
    ElementList getSimpleElements() const;
    /// The groups that directly hold a selected element.
    ElementList getGroups() const;
    ElementList getTopLevelGroups() const;
    bool canBeGrouped() const;
    bool canBeUngrouped() const;

Q_SIGNALS:
    /// Also when selected elements were replaced by undo or synchronisation.
    void selectionChanged();

private:
    void add(const ElementPtr& element);
    void resolve() const;
    void announce();

    mutable ElementList m_selectedList;
    mutable QSet<QString> m_uuids;
    /// The store has lost or replaced a listed element since the list was last looked up.
    mutable bool m_stale = false;
    /// The list has changed in that way since the listeners were last told.
    bool m_unannounced = false;
};

} // namespace lumetra
