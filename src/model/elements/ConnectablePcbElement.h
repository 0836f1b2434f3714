#pragma once

#include "model/elements/PositionablePcbElement.h"

#include <QStringList>

namespace lumetra {

/// What tracks and wires attach to.
class ConnectablePcbElement : public PositionablePcbElement {
public:
    /// Whether this is an end of the connection being drawn; write it with `setConnectionSelected`.
    bool connectionSelected = false;
    QStringList connectedUuids;
    /// The schematic pin that this element stands for.
    std::optional<Pin> pin;

    /// Tells the views, but is no edit.
    void setConnectionSelected(bool selected);
    /// False when it was listed already.
    bool addUuidToConnectedUnique(const QString& connectedUuid);

    std::shared_ptr<ConnectablePcbElement> getConnectableElementForPin(const Pin& wanted) override;

    void storedFields(StoredFields& fields) override;

protected:
    using PositionablePcbElement::PositionablePcbElement;

    void resetForCopy() override;
};

} // namespace lumetra
