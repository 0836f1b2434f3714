#pragma once

#include "base/Json.h"
#include "model/elements/Pin.h"

namespace lumetra {

/// One end of a wire or track: which pin of which element it hangs on.
///
/// It keeps the elements as they were when the link was made and finds the live ones in the store when asked. So a
/// track's stored state changes only with the track, and a link outlives the replacement of its elements.
class PinSelectionHolder {
public:
    PinSelectionHolder() = default;
    /// A junction or pad as its own single pin.
    explicit PinSelectionHolder(const ConnectablePcbElement& connectedElement);
    PinSelectionHolder(int pinNumber, const PCBElement& macroElement);
    /// Either element may be null. A `connectedElement` that is not connectable is not kept.
    PinSelectionHolder(const PCBElement* macroElement, std::optional<Pin> pin,
                       const PCBElement* connectedElement = nullptr);

    int pinNumber = 0;
    std::optional<Pin> pin;

    /// The element that the pin belongs to: a part's group, a pad with a symbol, or a junction. Null when the link
    /// names none or the store lacks it.
    ElementPtr macroElement() const;
    /// The pad or junction at this end; null likewise.
    std::shared_ptr<ConnectablePcbElement> connectedElement() const;
    /// Empty when the link names none.
    QString connectedUuid() const { return m_connected ? m_connected->uuid : QString(); }
    /// Also empty for a group, which only the pin tells.
    QString macroUuid() const;
    QString pinUuid() const { return pin ? pin->uuid : QString(); }
    /// Whether the link was made to a junction, which need not be in the store.
    bool namesJunction() const;

    /// Where the pin is on the sheet; nothing for a link that is not anchored there.
    std::optional<MetricCoord> getPinPosition() const;
    /// The pad that stands for the pin when the macro element is a group.
    std::shared_ptr<ConnectablePcbElement> lookupForConnectedPcbElementInGroupHierarchy() const;
    /// The pad or junction at this end, whether it is a part's, the connected element or the macro element itself.
    std::shared_ptr<ConnectablePcbElement> findConnectable() const;

    QString ToString() const;
    void storedFields(StoredFields& fields);

private:
    struct Reference {
        QString uuid;
        QString className;

        void storedFields(StoredFields& fields);
    };

    /// The macro element's state; empty for a group.
    std::shared_ptr<const json::object> m_macroState;
    std::optional<Reference> m_connected;
};

} // namespace lumetra
