#pragma once

#include "model/elements/ElementFwd.h"

#include <QHash>
#include <QSet>

#include <array>

namespace lumetra {

/// Finds the store's elements, at any depth, by the uuids that they carry.
class ElementIndex {
public:
    enum Table {
        OwnUuid,
        /// The pins of an element's symbol, and a junction's pin.
        OwnedPin,
        /// The pins and the connected elements that a track's links name.
        LinkedPin,
        LinkedElement,
    };

    /// In no particular order.
    QList<PCBElement*> find(Table table, const QString& uuid) const { return m_tables[table].values(uuid); }

    /// These two take a group's members along.
    void add(PCBElement& element);
    void remove(PCBElement& element);
    /// Files the element anew if its uuids have changed.
    void refresh(PCBElement& element);

    /// The junctions that are new, or have lost a wire, since the last call.
    QList<PCBElement*> takeDoubtfulJunctions();

    /// What may have moved a wire off its pins since the last call, by uuid.
    struct WireDoubts {
        /// Pins whose owner came, went or changed.
        QSet<QString> pins;
        /// Wires that came or changed.
        QSet<QString> wires;

        bool isEmpty() const { return pins.isEmpty() && wires.isEmpty(); }
    };
    WireDoubts takeWireDoubts() { return std::exchange(m_wireDoubts, {}); }

private:
    using Keys = std::vector<std::pair<Table, QString>>;

    static Keys keysOf(const PCBElement& element);
    void file(PCBElement& element, Keys keys);
    void unfile(PCBElement& element);
    void doubtWiresOf(const PCBElement& element, const Keys& keys);

    std::array<QMultiHash<QString, PCBElement*>, LinkedElement + 1> m_tables;
    /// What each element was filed under, as its fields may have changed since.
    QHash<PCBElement*, Keys> m_keys;
    QSet<PCBElement*> m_doubtfulJunctions;
    WireDoubts m_wireDoubts;
};

} // namespace lumetra
