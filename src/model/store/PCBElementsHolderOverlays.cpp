#include "model/store/PCBElementsHolder.h"

namespace lumetra {

void PCBElementsHolder::addToTemporaryList(const ElementPtr& element) {
    if (element)
        temporaryElementList.push_back(element);
    notifyRender();
}

void PCBElementsHolder::removeFromTemporaryList(const ElementPtr& element) {
    if (const auto found = std::ranges::find(temporaryElementList, element); found != temporaryElementList.end())
        temporaryElementList.erase(found);
    notifyRender();
}

ElementPtr PCBElementsHolder::getTemporaryElementByType(ElementKind kind) const {
    const auto found = std::ranges::find(temporaryElementList, kind, &PCBElement::kind);
    return found == temporaryElementList.end() ? nullptr : *found;
}

void PCBElementsHolder::notifyLayerChanged(PCBLayer layer) {
    static constexpr std::array FOLLOWERS{ElementKind::Track,    ElementKind::Pad, ElementKind::SMDPad,
                                          ElementKind::Text,     ElementKind::Arc, ElementKind::Polygon,
                                          ElementKind::Rectangle};
    for (const ElementPtr& preview : temporaryElementList) {
        if (std::ranges::count(FOLLOWERS, preview->kind()) > 0)
            preview->setLayer(layer);
    }
}

void PCBElementsHolder::refreshSelectionRectangle(const std::optional<ContainerRectangle>& ctr) {
    selectionContainerRectangle = ctr;
    notifyRender();
}

void PCBElementsHolder::refreshtemporaryConnection(Connection connection) {
    temporaryConnection = std::move(connection);
    notifyRender();
}

void PCBElementsHolder::refreshPinMarker(ElementPtr element, std::optional<Pin> pin) {
    selectedElementOfPin = std::move(element);
    selectedPin = std::move(pin);
    notifyRender();
}

void PCBElementsHolder::refreshSelectedWirePart(std::shared_ptr<Track> wirePart) {
    selectedWirePart = std::move(wirePart);
    notifyRender();
}

void PCBElementsHolder::removeAllRelatedConnections(const PCBElement& connectable) {
    std::erase_if(connectionList, [&](const Connection& connection) { return connection.isRelatedTo(connectable); });
    notifyRender();
}

} // namespace lumetra
