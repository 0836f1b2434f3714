#include "model/elements/PinSelectionHolder.h"

#include "base/PcbLog.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/json/ElementRegistry.h"
#include "model/json/PcbSerializer.h"
#include "model/json/StoredFields.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "PinSelectionHolder";

std::optional<Pin> pinWithNumber(const PCBElement& element, int pinNumber) {
    const Pin* pin = element.schSymbol ? element.schSymbol->getPinByPinNumber(pinNumber) : nullptr;
    return pin ? std::optional(*pin) : std::nullopt;
}

/// Where the element shows that pin on the sheet, if it does.
std::optional<MetricCoord> positionOn(const ElementPtr& element, const Pin& pin) {
    if (!element)
        return std::nullopt;
    if (element->as<Junction>())
        return pin.getAbsolutePosition(*element);
    const Pin* drawn = element->schSymbol ? element->schSymbol->getPinByUuid(pin.uuid) : nullptr;
    return drawn ? std::optional(drawn->getAbsolutePosition(*element)) : std::nullopt;
}

} // namespace

PinSelectionHolder::PinSelectionHolder(const ConnectablePcbElement& connectedElement)
    : PinSelectionHolder(&connectedElement, connectedElement.pin, &connectedElement) {
    pinNumber = 0;
}

PinSelectionHolder::PinSelectionHolder(int pinNumber, const PCBElement& macroElement)
    : PinSelectionHolder(&macroElement, pinWithNumber(macroElement, pinNumber)) {
    this->pinNumber = pinNumber;
}

PinSelectionHolder::PinSelectionHolder(const PCBElement* macroElement, std::optional<Pin> pin,
                                       const PCBElement* connectedElement)
    : pinNumber(pin ? pin->pinNumber : 0), pin(std::move(pin)) {
    if (macroElement) {
        m_macroState = std::make_shared<const json::object>(
            macroElement->as<ElementGroup>() ? json::object() : PcbSerializer::serialize(*macroElement));
    }
    if (connectedElement && connectedElement->as<ConnectablePcbElement>())
        m_connected = {connectedElement->uuid, toText(connectedElement->className())};
}

QString PinSelectionHolder::macroUuid() const {
    return m_macroState ? JsonUtil::getStringValue(*m_macroState, "uuid").value_or(QString()) : QString();
}

bool PinSelectionHolder::namesJunction() const {
    // Not by the macro element's state: a change that links the end to another pin merges into that state, which may
    // keep the class of the junction that the end hung on before.
    static const QString JUNCTION = toQString(ElementRegistry::classNameOf(ElementKind::Junction));
    return m_connected && m_connected->className == JUNCTION;
}

ElementPtr PinSelectionHolder::macroElement() const {
    if (!m_macroState)
        return nullptr;
    const PCBElementsHolder& store = PCBElementsHolder::Instance();
    const ElementPtr named = store.FindElementByUuid(macroUuid());
    return named ? named : store.findOwnerOfPin(pinUuid());
}

std::shared_ptr<ConnectablePcbElement> PinSelectionHolder::connectedElement() const {
    if (!m_connected)
        return nullptr;
    const PCBElementsHolder& store = PCBElementsHolder::Instance();
    if (auto named = elementCast<ConnectablePcbElement>(store.FindElementByUuid(m_connected->uuid)))
        return named;
    const ElementPtr owner = store.findOwnerOfPin(pinUuid());
    return owner ? owner->getConnectableElementForPin(*pin) : nullptr;
}

std::optional<MetricCoord> PinSelectionHolder::getPinPosition() const {
    const ElementPtr macro = macroElement();
    if (!macro || pinNumber < 0) {
        PcbLog::d(LOGTAG, "Cannot return coordinate because SchematicElement is null, or pin number is < 0");
        return std::nullopt;
    }
    if (!pin)
        return std::nullopt;
    if (const std::optional<MetricCoord> position = positionOn(macro, *pin))
        return position;
    // A link that was made on the board names a part's pad, whose pin is drawn by the part.
    return positionOn(PCBElementsHolder::Instance().findOwnerOfPin(pin->uuid), *pin);
}

std::shared_ptr<ConnectablePcbElement> PinSelectionHolder::lookupForConnectedPcbElementInGroupHierarchy() const {
    const auto part = elementCast<ElementGroup>(macroElement());
    return part && pin ? part->getConnectableElementForPin(*pin) : nullptr;
}

std::shared_ptr<ConnectablePcbElement> PinSelectionHolder::findConnectable() const {
    if (auto pad = lookupForConnectedPcbElementInGroupHierarchy())
        return pad;
    if (auto connected = connectedElement())
        return connected;
    return elementCast<ConnectablePcbElement>(macroElement());
}

QString PinSelectionHolder::ToString() const {
    const ElementPtr macro = macroElement();
    return formatText("pinNumber: {0}, pin: {1}, _macroElement: {2}", pinNumber, pin ? pin->ToString() : QString(),
                      macro ? macro->ToString() : QString());
}

void PinSelectionHolder::storedFields(StoredFields& fields) {
    fields.add("pinNumber", pinNumber);
    fields.add("pin", pin);
    fields.add("_macroElement", m_macroState);
    fields.add("_connectedElement", m_connected);
}

void PinSelectionHolder::Reference::storedFields(StoredFields& fields) {
    fields.required(PcbSerializer::TAG_REF_UUID, uuid);
    fields.add(PcbSerializer::TAG_REF_TYPE, className);
}

} // namespace lumetra
